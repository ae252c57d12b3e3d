#pragma once

#include "game/foundation/notifications/notification_platform.h"
#include "game/foundation/service_locator.h"

namespace lanternook {

/// Schedules the local notifications that invite the player back. It is ready as soon as it is made.
class GameNotificationsManager final : public Object {
public:
    GameNotificationsManager();

    bool IsNotificationPermissionEnable() const { return _platform->IsNotificationPermissionEnable(); }
    Routine RequestNotificationPermission() { return _platform->RequestNotificationPermission(); }

    /// On a day's first run, five reminders over the next two weeks; on the very first, also one in an hour.
    void SetReminderNotifications();

    /// Both return the notification's id.
    int SendNotification(std::string title, std::string body, DateTime deliveryTime);
    int SendNotificationWithId(std::string title, std::string body, DateTime deliveryTime, int id);

    void CancelNotification(int id) { _platform->CancelNotification(id); }
    void CancelAllNotifications() { _platform->CancelAllScheduledNotifications(); }
    void DismissNotification(int id) { _platform->DismissNotification(id); }
    void DismissAllNotifications() { _platform->DismissAllDisplayedNotifications(); }

    /// The text of one code point, for ending a message with an emoji.
    static std::string ConvertUTF16ToUTF32(char32_t codePoint);
    /// The month, day and hour of delivery and then the feature's own digits, so each feature can replace its reminder.
    static int DatedId(DateTime deliveryTime, std::string_view featureSuffix = "");

private:
    void OnForegrounding();
    void OnBackgrounding() { _platform->OnBackground(); }

    std::shared_ptr<INotificationPlatform> _platform = New<AndroidNotificationPlatform>();
};

} // namespace lanternook
