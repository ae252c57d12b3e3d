/*
 * Exercises six small helpers on plain values: the object pool, the printable records, the reward
 * lookups and weighted draw, the time formats, the curve points and the tap test. Each test stands
 * alone and compares literal input with literal output, so the expected strings and numbers here
 * define the formats and roundings that callers get.
 */
#include "engine/core/screen.h"
#include "game/foundation/util/geometry.h"
#include "game/foundation/util/object_pool.h"
#include "game/foundation/util/records.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/time_extensions.h"
#include "game/foundation/util/zorla_utils.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using UtilTest = EngineTest;

// Free objects queue up first in, first out: b goes back by itself, then ReturnAllObjects adds a
// and c in the order they were handed out, giving b, a, c. A fourth request finds the queue empty
// and gets a new object.
TEST_F(UtilTest, APoolReusesWhatHasBeenFreeLongestAndRefusesASecondReturn) {
    ObjectPool<int> pool;
    pool.Initialize(1);
    const auto a = pool.GetObject();
    const auto b = pool.GetObject();
    const auto c = pool.GetObject();
    pool.ReturnObject(b);
    EXPECT_THROW(pool.ReturnObject(b), std::logic_error);
    pool.ReturnAllObjects();

    for (const auto& expected : {b, a, c})
        EXPECT_EQ(pool.GetObject(), expected);
    EXPECT_THAT(pool.GetObject(), testing::Not(testing::AnyOf(a, b, c)));
}

TEST_F(UtilTest, RecordsReadAsAnalyticsExpects) {
    EXPECT_EQ((Tuple<RewardType, int>{ZorlaUtils::GetRewardType("EC"), 3}).ToString(), "EPICCAT-3");
    EXPECT_EQ((Triplet<int, std::string, std::string>{12, "a", "b"}).ToString(), "12#a#b");
}

TEST_F(UtilTest, AWeightedDrawFollowsTheWeights) {
    std::array<int, 3> drawn{};
    // The weights sum to 4, so index 0 expects 4000 × 1/4 = 1000 draws. The tolerance of 150 is
    // over five standard deviations (about 27 each), which keeps a random failure very unlikely.
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn.at(ZorlaUtils::GetWeightedRandomIndex(std::array{1.f, 0.f, 3.f}));
    EXPECT_NEAR(drawn[0], 1000, 150);
    EXPECT_EQ(drawn[1], 0);
    // With no weight at all to draw by, the index falls back to 0.
    EXPECT_EQ(ZorlaUtils::GetWeightedRandomIndex(std::array{0.f, 0.f}), 0);
}

TEST_F(UtilTest, CountersShowTheTwoLargestUnits) {
    // This is 1 day, 2 hours, 3 minutes and 4 seconds. The two-unit counter shows days and hours,
    // while the hour-minute-second format drops the day.
    const TimeSpan overADay = TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4);
    EXPECT_EQ(TimeSpanExtensions::ToCounterFormat(overADay), "01:02");
    EXPECT_EQ(TimeSpanExtensions::ToCounterFormat(TimeSpan::FromHours(1)), "01:00");
    // Fractions of a second are cut off, not rounded, or this would read as a full hour.
    EXPECT_EQ(TimeSpanExtensions::ToCounterFormat(TimeSpan::FromSeconds(3599.9)), "59:59");
    EXPECT_EQ(TimeSpanExtensions::ToCounterFormatWithTag(TimeSpan::FromMinutes(125)), "02h05m");
    EXPECT_EQ(TimeSpanExtensions::ToCounterHourMinuteSecondFormat(overADay), "02:03:04");

    // Halves round to the even second: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(StopwatchExtensions::GetSeconds(TimeSpan::FromMilliseconds(2500)), 2);
    EXPECT_EQ(StopwatchExtensions::GetSeconds(TimeSpan::FromMilliseconds(3500)), 4);
}

TEST_F(UtilTest, AFlightPathStopsOneStepShort) {
    // The hundred points sit at t = 0, 0.01 up to 0.99, so the end point itself is left out. With
    // these control points x is 100t, hence 99 at the back, and y at t = 0.5 is 2 × 0.5 × 0.5 × 80
    // = 40.
    const std::vector<Vec2> path = AnimationCurvePointGenerator::GetQuadraticBezierPoints({0, 0}, {50, 80}, {100, 0});
    ASSERT_EQ(path.size(), 100u);
    EXPECT_EQ(path.front(), Vec2{});
    EXPECT_NEAR(path[50].y, 40, 0.01);
    EXPECT_NEAR(path.back().x, 99, 0.01);
}

TEST_F(UtilTest, AReleaseWithinTheSlopIsATap) {
    EXPECT_FALSE(TouchUtils::IsDragRelease({0, 0}, {0, 53}));
    EXPECT_TRUE(TouchUtils::IsDragRelease({0, 0}, {0, 55}));
    // A screen that reports no dpi still gets a usable slop: 24 is a tap and 25 a drag.
    Screen::SetShape({.dpi = 0});
    EXPECT_FALSE(TouchUtils::IsDragRelease({0, 0}, {24, 0}));
    EXPECT_TRUE(TouchUtils::IsDragRelease({0, 0}, {25, 0}));
}

} // namespace
} // namespace lanternook
