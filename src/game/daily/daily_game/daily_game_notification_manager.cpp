#include "game/daily/daily_game/daily_game_notification_manager.h"

#include "engine/core/wall_clock.h"
#include "engine/text/localization.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/events/level_events.h"

namespace lanternook {
namespace {

DateTime ReminderTime(int daysFromToday) {
    return WallClock::Today().AddDays(daysFromToday).AddHours(11).AddMinutes(55);
}

void CancelReminder(DateTime time) {
    Service<GameNotificationsManager>().CancelNotification(
        DailyGameNotificationManager::GetDailyGameNotification(time));
}

void RemindTomorrow() {
    const DailyPuzzleConfig& config = Remote().DailyPuzzleConfig;
    if (!config.IsActive || PlayerPrefsManager::GetLevel() < config.StartingLevel ||
        !PlayerPrefsManager::IsDailyIntroductionTutorialShown())
        return;

    const DateTime time = ReminderTime(1);
    CancelReminder(time);
    Service<GameNotificationsManager>().SendNotificationWithId(
        Localization::Get("dailyGameNotificationHeaderKey"),
        Localization::Get("dailyGameNotificationInfoKey") + " " + GameNotificationsManager::ConvertUTF16ToUTF32(U'😻'),
        time, DailyGameNotificationManager::GetDailyGameNotification(time));
}

} // namespace

void DailyGameNotificationManager::Initialize() {
    GlobalBus().Subscribe<LevelCreatedEvent>(RemindTomorrow);
    GlobalBus().Subscribe<DailyLevelCompleteEvent>([] { CancelReminder(ReminderTime(0)); });
}

int DailyGameNotificationManager::GetDailyGameNotification(DateTime deliveryTime) {
    return GameNotificationsManager::DatedId(deliveryTime);
}

} // namespace lanternook
