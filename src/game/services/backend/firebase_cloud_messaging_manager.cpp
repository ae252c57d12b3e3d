/*
 * Listens for push tokens from the start of the component until it is destroyed, and hands each
 * one to the attribution service.
 */
#include "game/services/backend/firebase_cloud_messaging_manager.h"

#include "device/attribution.h"
#include "device/backend.h"
#include "engine/scene/fields.h"

namespace lanternook {

const ComponentTypes<FirebaseCloudMessagingManager> Types;

void FirebaseCloudMessagingManager::OnStart() {
    _subscriptions.Add(Device::Push().tokenReceived, Bind(&FirebaseCloudMessagingManager::OnTokenReceived));
}

void FirebaseCloudMessagingManager::OnTokenReceived(const std::string& token) {
    Device::Attribution().SetPushToken(token);
}

} // namespace lanternook
