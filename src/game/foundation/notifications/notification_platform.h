/*
 * Separates what the game asks of local notifications from the device calls that do it. A
 * notification is first created, then scheduled under a given id or one that the device returns;
 * that id later serves to cancel or dismiss it. The Android class forwards nearly everything to
 * `Device::Notifications()` and itself holds only a flag for the permission request and a signal
 * for received notifications.
 */
#pragma once

#include "device/notifications.h"
#include "engine/core/routine.h"

namespace lanternook {

using INotification = LocalNotification;

/// What the game asks of a system's local notifications.
class INotificationPlatform : public Object {
public:
    /// Ends when the player has answered.
    virtual Routine RequestNotificationPermission() = 0;
    virtual bool IsNotificationPermissionEnable() const = 0;
    // Only fills in the record; nothing is planned until it is passed to one of the two schedule
    // methods.
    virtual INotification CreateNotification(std::string headerText, std::string infoText, DateTime deliverTime) = 0;
    /// Both return the notification's id.
    virtual int ScheduleNotification(const INotification& notification) = 0;
    virtual int ScheduleNotificationWithId(const INotification& notification, int id) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

/// Sends everything on the game's one channel.
class AndroidNotificationPlatform final : public INotificationPlatform {
public:
    AndroidNotificationPlatform();

    Routine RequestNotificationPermission() override;
    bool IsNotificationPermissionEnable() const override { return Device::Notifications().IsPermitted(); }
    INotification CreateNotification(std::string headerText, std::string infoText, DateTime deliverTime) override;
    int ScheduleNotification(const INotification& notification) override;
    int ScheduleNotificationWithId(const INotification& notification, int id) override;
    void CancelNotification(int id) override { Device::Notifications().Cancel(id); }
    void CancelAllScheduledNotifications() override { Device::Notifications().CancelAll(); }
    void DismissNotification(int id) override { Device::Notifications().Dismiss(id); }
    void DismissAllDisplayedNotifications() override { Device::Notifications().DismissAll(); }
    // Clears the badge alone. Notifications still on display are left to the caller, which
    // dismisses them separately.
    void OnForeground() override { Device::Notifications().ClearBadge(); }
    void OnBackground() override {}

    // Passes on the reference that the device handed over, so a listener that needs the
    // notification later should take a copy.
    Signal<const INotification&> NotificationReceived;

private:
    void OnLocalNotificationReceived(const INotification& notification) { NotificationReceived(notification); }

    // Tells that an answer has come, not which one; whether notifications are permitted is asked
    // of the device.
    bool _isPermissionAnswered = false;
};

} // namespace lanternook
