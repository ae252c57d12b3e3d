/*
 * Schedules a reminder for tomorrow whenever a level is created, and cancels today's when a daily
 * level is completed. Both sides build the time with ReminderTime, which is how the cancel finds
 * what was scheduled the day before.
 */
#include "game/daily/daily_game/daily_game_notification_manager.h"

#include "engine/core/wall_clock.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/notifications/dated_reminder.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/events/level_events.h"

namespace lanternook {
namespace {

constexpr DatedReminder Reminder{
    .titleKey = "dailyGameNotificationHeaderKey", .bodyKey = "dailyGameNotificationInfoKey", .emoji = "😻"};

DateTime ReminderTime(int daysFromToday) {
    // Always 11:55 on the chosen day: Monday's ReminderTime(1) and Tuesday's ReminderTime(0) are
    // the same moment.
    return WallClock::Today().AddDays(daysFromToday).AddHours(11).AddMinutes(55);
}

void RemindTomorrow() {
    const DailyPuzzleConfig& config = Remote().DailyPuzzleConfig;
    // Checked when scheduling, not at delivery, so a later change of the config does not withdraw
    // a reminder already set.
    if (config.IsActive && PlayerPrefsManager::GetLevel() >= config.StartingLevel &&
        PlayerPrefsManager::IsDailyIntroductionTutorialShown())
        Reminder.Schedule(ReminderTime(1));
}

} // namespace

// Nothing here unsubscribes, so a second call would add both handlers again.
void DailyGameNotificationManager::Initialize() {
    GlobalBus().Subscribe<LevelCreatedEvent>(RemindTomorrow);
    GlobalBus().Subscribe<DailyLevelCompleteEvent>([] { Reminder.Cancel(ReminderTime(0)); });
}

int DailyGameNotificationManager::GetDailyGameNotification(DateTime deliveryTime) {
    return GameNotificationsManager::DatedId(deliveryTime);
}

} // namespace lanternook
