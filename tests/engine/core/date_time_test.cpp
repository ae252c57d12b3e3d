/*
 * Pins down calendar arithmetic, text patterns, stored forms and the wall clock's handling of time
 * zones. The expected values are fixed, so saved dates keep their meaning.
 */
#include "engine/core/wall_clock.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leapDay.ToString(), "2024-02-29T00:30:00");
    EXPECT_EQ(leapDay.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
    EXPECT_FALSE(DateTime::From(2025, 2, 29));
    // 257 is 1 in eight bits, so a month cut to a byte would pass as January.
    EXPECT_THROW(DateTime(2025, 257, 1), std::out_of_range);
    // A sum beyond the calendar stops at its last year.
    EXPECT_EQ(DateTime(9000, 1, 1).AddDays(1e300).Year(), 9999);

    const TimeSpan left = DateTime(2024, 3, 1, 2, 33, 4) - leapDay;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(1, 2, 3, 4));
}

TEST(DateTime, WritesAndReadsPatterns) {
    const DateTime time = DateTime(2025, 3, 7, 9, 5, 1).AddSeconds(0.042);
    for (const auto& [pattern, text] : {std::pair{"yy-MM-dd", "25-03-07"},
                                        {"ddMMyyyy", "07032025"},
                                        {"yyyy.M.d", "2025.3.7"},
                                        {"[dd-MM-yyyy HH:mm:ss:fff]", "[07-03-2025 09:05:01:042]"}}) {
        EXPECT_EQ(time.ToString(pattern), text);
        // Only the dates are compared, since some patterns leave out the time.
        EXPECT_EQ(DateTime::Parse(text, pattern).value().Date(), time.Date());
    }
    // A pattern of two letters wants two digits, and nothing may follow the last one.
    for (const char* text : {"", "2025-3-07", "2025-02-30", "2025-03-07x", "2025-03--7", "2025/03/07"})
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-dd")) << text;
}

TEST(DateTime, HasStableStoredForms) {
    const DateTime utc(2000, 1, 1);
    EXPECT_EQ(utc.UnixSeconds(), 946'684'800);
    EXPECT_EQ(utc.Ticks(), 630'822'816'000'000'000);
    // The ticks with the top bit set: 630'822'816'000'000'000 minus 2^63.
    EXPECT_EQ(utc.ToBinary(), -8'592'549'220'854'775'808);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
}

using WallClockTest = EngineTest;

TEST_F(WallClockTest, RunsWithTheFramesThroughDaylightSaving) {
    WallClock::SetTimeZone("Europe/Berlin");
    WallClock::Set({2025, 3, 30, 1, 59, 59});
    Time::SetScale(0);
    // Two seconds after 01:59:59 the clocks have jumped from 02:00 to 03:00. The base offset stays
    // at one hour, without the summer hour.
    Wait(2);
    EXPECT_EQ(WallClock::Now().ToString(), "2025-03-30T03:00:01");
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2025-03-30T01:00:01");
    EXPECT_EQ(WallClock::BaseUtcOffset().TotalHours(), 1);

    // 02:30 doesn't exist that night and is read with the winter offset. In October it comes
    // twice, and the earlier one, still in summer time, is taken.
    EXPECT_EQ(WallClock::ToUtc({2025, 3, 30, 2, 30}), DateTime(2025, 3, 30, 1, 30));
    EXPECT_EQ(WallClock::ToUtc({2025, 3, 30, 12}), DateTime(2025, 3, 30, 10));
    EXPECT_EQ(WallClock::ToUtc({2025, 10, 26, 2, 30}), DateTime(2025, 10, 26, 0, 30));
}

} // namespace
} // namespace lanternook
