#pragma once

#include "device/ads.h"

namespace lanternook {

/// What happens to the ads of one format, passed on to the game once the SDK has done its own work.
struct AdsCallbacks {
    AdEvents::AdSignal OnAdLoadedEvent;
    decltype(AdEvents::loadFailed) OnAdLoadFailedEvent;
    AdEvents::AdSignal OnAdDisplayedEvent;
    AdEvents::AdSignal OnAdClickedEvent;
    AdEvents::AdSignal OnAdHiddenEvent;
    decltype(AdEvents::displayFailed) OnAdDisplayFailedEvent;
    AdEvents::AdSignal OnAdRevenuePaidEvent;
    AdEvents::AdSignal OnAdReviewCreativeIdGeneratedEvent;
    decltype(AdEvents::receivedReward) OnAdReceivedRewardEvent;
    AdEvents::AdSignal OnAdExpandedEvent;
    AdEvents::AdSignal OnAdCollapsedEvent;
};

/// The seconds to wait after this many failed loads: 2, 4, 8 and so on, doubling no more than `mostDoublings` times.
constexpr float BackOffSeconds(int failureCount, int mostDoublings) {
    return static_cast<float>(1 << std::min(failureCount, mostDoublings));
}

} // namespace lanternook
