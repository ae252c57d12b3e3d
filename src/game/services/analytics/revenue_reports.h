#pragma once

#include "game/monetization/ads/ad_events.h"

namespace lanternook {

/// Reports what an impression earned, to analytics and to attribution, and the highest revenue milestone that it
/// passed.
void ReportAdRevenue(const OnAdRevenueEventParameters& impression);

} // namespace lanternook
