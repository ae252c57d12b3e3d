/*
 * Carries out the game's notification requests through the device's notification service. The
 * constructor registers the one channel and starts listening for received notifications. A
 * permission request is a coroutine that waits until the device's callback has set a flag.
 */
#include "game/foundation/notifications/notification_platform.h"

namespace lanternook {
namespace {

// Shared by the registration and every notification, because Android does not show a notification
// whose channel is unknown to it.
constexpr const char* ChannelId = "zorla_notifications";

} // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform() {
    Device::Notifications().RegisterChannel({
        .id = ChannelId,
        .name = "Zorla Notifications",
        .description = "Lanternook Notifications",
        .groupId = "Main",
        .groupName = "Main notifications",
    });
    Device::Notifications().received.Add(Bind(&AndroidNotificationPlatform::OnLocalNotificationReceived));
}

Routine AndroidNotificationPlatform::RequestNotificationPermission() {
    // Reset before asking: a flag left over from an earlier request would end the wait at once,
    // and resetting it afterwards could wipe out an immediate answer.
    _isPermissionAnswered = false;
    Device::Notifications().RequestPermission(Bind([this] { _isPermissionAnswered = true; }));
    co_await Until([this] { return _isPermissionAnswered; });
}

INotification AndroidNotificationPlatform::CreateNotification(std::string headerText, std::string infoText,
                                                              DateTime deliverTime) {
    return {
        .title = std::move(headerText),
        .body = std::move(infoText),
        .fireTime = deliverTime,
        .channelId = ChannelId,
        .smallIcon = "small_icon",
        .largeIcon = "large_icon",
    };
}

int AndroidNotificationPlatform::ScheduleNotification(const INotification& notification) {
    return Device::Notifications().Schedule(notification);
}

int AndroidNotificationPlatform::ScheduleNotificationWithId(const INotification& notification, int id) {
    Device::Notifications().Schedule(notification, id);
    return id;
}

} // namespace lanternook
