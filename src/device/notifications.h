#pragma once

#include "device/device.h"
#include "device/service.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"

namespace lanternook {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

/// A kind of notification that the player can switch off in the system's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string groupId;
    std::string groupName;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string body;
    /// Local time.
    DateTime fireTime;
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
};

/// Notifications that the game leaves with the system for later. They outlive the run, and are never shown over the
/// game itself. One that is dated in the past is kept but not shown.
class NotificationCenter : public DeviceService {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(const Action& onAnswer) = 0;
    virtual bool IsPermitted() const = 0;
    /// Opens the system's page on this app's notifications.
    virtual void OpenSettings() = 0;

    /// Returns the id that it was given.
    virtual int Schedule(const LocalNotification& notification) = 0;
    /// Replaces whatever is scheduled under `id`.
    virtual void Schedule(const LocalNotification& notification, int id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// These act on what has been delivered already.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
    virtual void ClearBadge() = 0;

    /// One fell due while the game was running.
    Signal<const LocalNotification&> received;
};

} // namespace lanternook
