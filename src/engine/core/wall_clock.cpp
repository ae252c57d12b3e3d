/*
 * Tells the date and time in UTC and converts to local time through the C library's zone. Once
 * `Set` has supplied a time, `UtcNow` adds the real clock's progress since then, so it moves only
 * with the frames. `Set` converts with the zone then in force, which is why the zone comes first.
 */
#include "engine/core/wall_clock.h"

#include "engine/core/global.h"
#include "engine/core/time.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace lanternook {
namespace {

constexpr const char* ZoneVariable = "TZ";

struct SuppliedTime {
    std::optional<DateTime> utc;
    double suppliedAt = 0;
};

/// The C library knows one zone, the environment's. This puts the machine's own back.
struct MachineZone {
    MachineZone() {
        if (const char* const value = std::getenv(ZoneVariable))
            name = value;
    }

    ~MachineZone() {
        if (name)
            setenv(ZoneVariable, name->c_str(), 1);
        else
            unsetenv(ZoneVariable);
        tzset();
    }

    std::optional<std::string> name;
};

TimeSpan UtcOffsetAt(DateTime utc) {
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

} // namespace

DateTime WallClock::UtcNow() {
    if (const auto& supplied = Global<SuppliedTime>(); supplied.utc)
        return supplied.utc->AddSeconds(Time::Elapsed(Clock::Real) - supplied.suppliedAt);
    return MachineUtcNow();
}

DateTime WallClock::MachineUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

DateTime WallClock::ToLocal(DateTime utc) {
    return utc + UtcOffsetAt(utc);
}

DateTime WallClock::ToUtc(DateTime local) {
    // The offsets a day before and after differ only around a clock change. If Berlin skips from
    // 2:00 to 3:00, 2:30 fits neither and the earlier offset makes it 3:30; 3:30 itself fits only
    // the later one. In autumn 2:30 fits both, and the earlier offset gives its first coming.
    const DateTime byEarlierOffset = local - UtcOffsetAt(local.AddDays(-1));
    const DateTime byLaterOffset = local - UtcOffsetAt(local.AddDays(1));
    return ToLocal(byEarlierOffset) != local && ToLocal(byLaterOffset) == local ? byLaterOffset : byEarlierOffset;
}

TimeSpan WallClock::BaseUtcOffset() {
    // One of the two is in winter, whichever the hemisphere.
    const int year = UtcNow().Year();
    return std::min(UtcOffsetAt({year, 1, 1}), UtcOffsetAt({year, 7, 1}));
}

void WallClock::Set(DateTime local) {
    Global<SuppliedTime>() = {ToUtc(local), Time::Elapsed(Clock::Real)};
}

void WallClock::SetTimeZone(const std::string& name) {
    // Comes before `setenv`, because the constructor must read the machine's own zone.
    Global<MachineZone>();
    setenv(ZoneVariable, name.c_str(), 1);
    tzset();
}

} // namespace lanternook
