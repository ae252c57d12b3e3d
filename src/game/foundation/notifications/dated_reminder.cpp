/*
 * Schedules and cancels a notification under an id computed from its delivery time, so `Cancel`
 * needs a time in the same hour that `Schedule` was given.
 */
#include "game/foundation/notifications/dated_reminder.h"

#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/foundation/notifications/game_notifications_manager.h"

namespace lanternook {

void DatedReminder::Schedule(DateTime deliveryTime) const {
    // The id stops at the hour, so this also replaces a reminder set for another minute of it.
    Cancel(deliveryTime);
    Service<GameNotificationsManager>().SendNotificationWithId(
        Localization::Get(titleKey), Format("{} {}", Localization::Get(bodyKey), emoji), deliveryTime,
        GameNotificationsManager::DatedId(deliveryTime, idSuffix));
}

void DatedReminder::Cancel(DateTime deliveryTime) const {
    Service<GameNotificationsManager>().CancelNotification(GameNotificationsManager::DatedId(deliveryTime, idSuffix));
}

} // namespace lanternook
