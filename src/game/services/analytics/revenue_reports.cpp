/*
 * Reports each ad impression that earned money to several receivers: the game's logger, the
 * attribution service and the analytics backend. After that it checks whether the total revenue
 * has passed a new milestone, which is remembered in a pref so that it is announced once.
 * ReportAdRevenue is the way in and sets the order.
 */
#include "game/services/analytics/revenue_reports.h"

#include "device/attribution.h"
#include "device/backend.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/util/to_text.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/services/analytics/logger.h"
#include "game/services/backend/firebase_manager.h"

#include <array>

namespace lanternook {
namespace {

constexpr const char* Currency = "USD";
constexpr IntPref HighestMilestone{"revenue_reached_event"};
/// In hundredths.
constexpr std::array RevenueMilestones{10, 30, 60, 100, 200};

// The waterfall may be missing, and its name is then sent as an empty text.
void LogAdRevenue(const OnAdRevenueEventParameters& impression, const std::string& source) {
    const AdInfo& ad = impression.adInfo;
    Service<ILogger>().LogEvent("ad_revenue", {{"level", ToText(impression.levelOrder)},
                                               {"levelID", ToText(impression.levelId)},
                                               {"adFormat", ad.adFormat},
                                               {"waterfall", ad.waterfall ? ad.waterfall->name : ""},
                                               {"networkName", ad.networkName},
                                               {"networkPlacement", ad.networkPlacement},
                                               {"revenue", ToText(ad.revenue)},
                                               {"rewarded_video_source", source}});
}

// Does not depend on the analytics backend, so it runs even while that is not ready.
void AdjustAdRevenue(const AdInfo& ad) {
    AttributionAdRevenue revenue;
    revenue.source = Device::Ads().RevenueSource();
    revenue.revenue = ad.revenue;
    revenue.currency = Currency;
    Device::Attribution().TrackAdRevenue(revenue);
}

// Past the logger, because the backend knows this event and wants its value as a number.
void AdImpressionEvent(const AdInfo& ad, const std::string& source) {
    Device::Analytics().LogEvent("ad_impression", {{"ad_platform", Device::Ads().PlatformName()},
                                                   {"ad_source", ad.networkName},
                                                   {"ad_unit_name", ad.adUnitId},
                                                   {"ad_format", ad.adFormat},
                                                   {"value", ad.revenue},
                                                   {"currency", Currency},
                                                   {"rewarded_video_source", source}});
}

// Announces the highest milestone below the total. At 65 with 30 stored, passed ends up as 60,
// which is stored and sent as revenue_60_reached. A jump over several milestones sends only the
// last of them.
void CheckRevenueMilestone(float totalRevenue) {
    // Stays -1 if the total is 10 or less, which is not above any stored milestone.
    int passed = -1;
    for (const int milestone : RevenueMilestones)
        if (static_cast<float>(milestone) < totalRevenue)
            passed = milestone;
    if (passed <= HighestMilestone.Get())
        return;
    HighestMilestone.Set(passed);
    HalvoAnalytics::SendEvent(Format("revenue_{}_reached", passed));
}

} // namespace

void ReportAdRevenue(const OnAdRevenueEventParameters& impression) {
    // Only formats with REWARD in their name keep the event's source. The others get NONE,
    // whatever source the event carries, so a leftover value cannot be reported for a banner.
    const bool isRewarded = Contains(impression.adInfo.adFormat, "REWARD");
    const std::string source =
        ToLower(EnumName(isRewarded ? impression.rewardVideoSourceType : RewardVideoSourceType::NONE));
    LogAdRevenue(impression, source);
    AdjustAdRevenue(impression.adInfo);
    // The loggers make this check themselves, but AdImpressionEvent goes past them and needs it
    // here. It also goes past the remote block lists.
    if (FirebaseManager::IsFirebaseInitialized())
        AdImpressionEvent(impression.adInfo, source);
    CheckRevenueMilestone(impression.totalRevenue);
}

} // namespace lanternook
