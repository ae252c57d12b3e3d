#pragma once

#include "game/monetization/ads_sdk/units/ad_unit.h"

namespace lanternook {

enum class AdUnitRuntimeState : std::uint8_t { Unknown, Searching, Loaded, Showing, Hidden, LoadFailed, DisplayFailed };

/// What the monitor knows of one ad unit in one role.
struct AdUnitRuntimeInfo {
    AdUnit unit;
    AdUnitRuntimeState State = AdUnitRuntimeState::Unknown;
    int LoadedCount = 0;
    int ShowCount = 0;
    int LoadFailCount = 0;
    int DisplayFailCount = 0;
    double LastRevenue = 0;
    /// In real time; nothing while no ad is being looked for.
    std::optional<double> CurrentSearchStartTime;
};

/// Something that has happened to a unit. `Unknown` only notes the revenue.
struct AdUnitMark {
    AdUnitRuntimeState state = AdUnitRuntimeState::Unknown;
    std::string_view reason;
    /// The unit, or else its id alone.
    const AdUnit* adUnit = nullptr;
    std::string adUnitId;
    double revenue = 0;
    bool incrementCount = true;
};

} // namespace lanternook
