#pragma once

#include "device/ads.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"

namespace lanternook {

/// What analytics is told of an ad. `extra` goes after the network's name.
AnalyticsParameters AdParameters(const std::string& adUnitId, const AdInfo& ad, const AnalyticsParameters& extra = {});
AnalyticsParameters LoadFailureParameters(const std::string& adUnitId, const AdError& error, int attempt, double delay);

} // namespace lanternook
