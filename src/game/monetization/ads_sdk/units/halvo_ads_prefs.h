#pragma once

#include "game/monetization/ads_sdk/units/ad_unit.h"

#include <vector>

namespace lanternook {

/// What each format remembers of its prices from one run to the next.
class HalvoAdsPrefs {
public:
    /// The index that stands for the format's start floor.
    static constexpr int NoIndex = -1;

    static int GetIncrementalAdUnitIndex(AdType type);
    static void SetIncrementalAdUnitIndex(AdType type, int index);

    /// -1 when there is none.
    static double GetLastSeenIncrementalCpm(AdType type);
    static void SetLastSeenIncrementalCpm(AdType type, double cpm);

    /// Oldest first.
    static std::vector<double> GetLastFiveCpmValues(AdType type);
    static void SetLastCpmValue(AdType type, double cpm);
};

} // namespace lanternook
