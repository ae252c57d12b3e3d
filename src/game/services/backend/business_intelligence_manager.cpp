/*
 * Swaps ids between analytics and attribution once remote configuration is initialized, and passes
 * the campaign to analytics at that moment and again whenever the attribution changes.
 */
#include "game/services/backend/business_intelligence_manager.h"

#include "device/attribution.h"
#include "device/backend.h"
#include "device/device.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/monetization_prefs.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/service_locator.h"
#include "game/services/analytics/log_manager.h"
#include "game/services/backend/adjust_manager.h"

namespace lanternook {
namespace {

void SetAdjustAdIdToFirebaseUserProperty(const std::string& adId) {
    // An empty id returns before the status is set, so OnFirebaseInitialized asks for it again the
    // next time it runs.
    if (adId.empty())
        return;
    MonetizationPrefs::SetAdjustIDToFirebaseUserPropertyStatus(1);
    Device::Analytics().SetUserProperty("adjust_id", adId);
}

void AddFirebaseIdToAdjustGlobalCallbackParameter(const std::optional<std::string>& instanceId) {
    if (instanceId && Service<AdjustManager>().IsAdjustInitialized())
        Device::Attribution().AddGlobalCallbackParameter("firebase_id", *instanceId);
}

void OnFirebaseInitialized() {
    LogManager::AdjustCampaignEventToFirebase();
    if (!MonetizationPrefs::IsAdjustIDToFirebaseUserPropertySet() && Service<AdjustManager>().IsAdjustInitialized())
        Device::Attribution().RequestAdId(&SetAdjustAdIdToFirebaseUserProperty);
    // Asked for each time this runs: unlike the attribution id above, no stored status skips it.
    Device::Analytics().RequestInstanceId(&AddFirebaseIdToAdjustGlobalCallbackParameter);
}

} // namespace

void FirebaseAdjustBusinessIntelligenceManager::Initialize() {
    GlobalBus().Subscribe<RemoteConfigInitializedEvent>(&OnFirebaseInitialized);
    GlobalBus().Subscribe<AdjustAttributionChangedEvent>(&LogManager::AdjustCampaignEventToFirebase);
}

} // namespace lanternook
