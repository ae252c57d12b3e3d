#pragma once

#include "device/notifications.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <map>

namespace lanternook {

/// Keeps the schedule in notifications.json. Nothing of ours runs while the game is closed, so only what falls due
/// during a run is delivered, to the desktop's own notifications.
class LocalNotifications final : public NotificationCenter, public Object {
public:
    LocalNotifications();

    void RequestPermission(const Action& onAnswer) override;
    bool IsPermitted() const override;
    void OpenSettings() override;

    int Schedule(const LocalNotification& notification) override;
    void Schedule(const LocalNotification& notification, int id) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // The desktop has no channels and no badge, and lets a notification fade by itself.
    void RegisterChannel(const NotificationChannel&) override {}
    void Dismiss(int) override {}
    void DismissAll() override {}
    void ClearBadge() override {}

private:
    Routine WatchClock();
    void Deliver(int id);
    void Save() const;

    struct Entry {
        LocalNotification notification;
        /// It was in the past when it was scheduled, or when this run began.
        bool isMissed = false;
    };

    std::map<int, Entry> _scheduled;
};

} // namespace lanternook
