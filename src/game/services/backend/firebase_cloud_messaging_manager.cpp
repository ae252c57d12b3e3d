#include "game/services/backend/firebase_cloud_messaging_manager.h"

#include "device/attribution.h"
#include "device/backend.h"

namespace lanternook {

FirebaseCloudMessagingManager::FirebaseCloudMessagingManager() {
    _subscriptions.Add(Device::Push().tokenReceived, Bind(&FirebaseCloudMessagingManager::OnTokenReceived));
}

void FirebaseCloudMessagingManager::OnTokenReceived(const std::string& token) {
    Device::Attribution().SetPushToken(token);
}

} // namespace lanternook
