/*
 * Keeps scheduled notifications in a map by id and writes the map to disk when it changes. A
 * routine started by the constructor looks once per real second for an entry that has fallen due,
 * and Deliver removes it, saves and raises `received`. Entries that were already past are marked
 * as missed and stay until they are cancelled or replaced.
 */
#include "device/local/local_notifications.h"

#include "device/local/answers.h"
#include "device/local/desktop.h"
#include "device/local/files.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/core/wall_clock.h"

namespace lanternook {
namespace {

constexpr const char* ScheduleFile = "notifications.json";
/// Clear of the small ids that the game fixes, and of its dated ones, which have five digits or more.
constexpr int FirstFreeId = 1000;

// Only these four fields are kept, so the channel and the icons are blank after a reload. The call
// log uses the same form.
struct StoredNotification {
    int id = 0;
    std::string at;
    std::string title;
    std::string body;

    StoredNotification() = default;
    StoredNotification(int id, const LocalNotification& notification)
        : id(id), at(notification.fireTime.ToString()), title(notification.title), body(notification.body) {}

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("at", at);
        fields("title", title);
        fields("body", body);
    }
};

} // namespace

LocalNotifications::LocalNotifications() {
    // Whether an entry was missed is worked out afresh here and not stored. One whose time can't
    // be parsed is skipped.
    for (const auto& stored : LoadDeviceFile<std::vector<StoredNotification>>(ScheduleFile))
        if (const auto at = DateTime::Parse(stored.at))
            _scheduled[stored.id] = {{stored.title, stored.body, *at}, *at <= WallClock::Now()};
    WatchClock().Start();
}

void LocalNotifications::RequestPermission(const Action& onAnswer) {
    AnswerLater(onAnswer);
}

bool LocalNotifications::IsPermitted() const {
    return DeviceScript::Get().notificationsPermitted;
}

void LocalNotifications::OpenSettings() {
    CallLog::Add({"open_url", "settings:notifications"});
}

int LocalNotifications::Schedule(const LocalNotification& notification) {
    // Takes the lowest free id: with 1000 and 1001 in use the answer is 1002. An id is free again
    // once its entry is cancelled or delivered.
    int id = FirstFreeId;
    while (_scheduled.contains(id))
        ++id;
    Schedule(notification, id);
    return id;
}

void LocalNotifications::Schedule(const LocalNotification& notification, int id) {
    // A time equal to now already counts as missed, so only a later one is ever delivered.
    _scheduled[id] = {notification, notification.fireTime <= WallClock::Now()};
    CallLog::Add({"notification", "schedule", ToJsonValue(StoredNotification(id, notification))});
    Save();
}

void LocalNotifications::Cancel(int id) {
    const auto cancelled = _scheduled.extract(id);
    // An unknown id is still logged, with empty fields, but the file is left alone.
    const Json params = cancelled ? ToJsonValue(StoredNotification(id, cancelled.mapped().notification))
                                  : Json::Map{{"id", id}, {"at", ""}, {"title", ""}, {"body", ""}};
    CallLog::Add({"notification", "cancel", params});
    if (cancelled)
        Save();
}

void LocalNotifications::CancelAll() {
    // Each pass removes the first entry, so the beginning is looked up again every time.
    while (!_scheduled.empty())
        Cancel(_scheduled.begin()->first);
}

Routine LocalNotifications::WatchClock() {
    while (true) {
        co_await Seconds{1, Clock::Real};
        // At most one is delivered per pass, lowest id first, so two that fall due together arrive
        // about a second apart.
        const auto due = std::ranges::find_if(_scheduled, [now = WallClock::Now()](const auto& scheduled) {
            return !scheduled.second.isMissed && scheduled.second.notification.fireTime <= now;
        });
        if (due != _scheduled.end())
            Guard([&] { Deliver(due->first); });
    }
}

void LocalNotifications::Deliver(int id) {
    // The id must be in the map, since an empty node has no mapped value. Removing and saving
    // before the signal lets a listener schedule again under the same id.
    const LocalNotification notification = _scheduled.extract(id).mapped().notification;
    Save();
    // Without permission the notification is used up all the same: it is gone from the schedule
    // and `received` stays silent.
    if (!IsPermitted())
        return;
    if (!Application::HasFocus() && !Time::IsFrozen())
        StartDesktopProgram({"notify-send", "--app-name=Lanternook", "--", notification.title, notification.body});
    received(notification);
}

void LocalNotifications::Save() const {
    std::vector<StoredNotification> stored;
    for (const auto& [id, entry] : _scheduled)
        stored.emplace_back(id, entry.notification);
    SaveDeviceFile(ScheduleFile, stored);
}

} // namespace lanternook
