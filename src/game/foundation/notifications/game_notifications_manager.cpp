/*
 * Sends the game's reminders through the platform object and follows the application's focus.
 * Construction subscribes to both focus events and starts the permission request without waiting
 * for its answer. The daily reminders have the fixed ids 1 to 5, so a later session can replace
 * them, while dated reminders get ids built from their delivery time. Gaining focus also dismisses
 * the notifications on display.
 */
#include "game/foundation/notifications/game_notifications_manager.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/text/localization.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/startup/session.h"

namespace lanternook {

GameNotificationsManager::GameNotificationsManager() {
    Service<GameLoop>().SubscribeApplicationFocusIn(Bind(&GameNotificationsManager::OnForegrounding));
    Service<GameLoop>().SubscribeApplicationFocusOut(Bind(&GameNotificationsManager::OnBackgrounding));
    RequestNotificationPermission().Start();
}

void GameNotificationsManager::SetReminderNotifications() {
    constexpr int ReminderDays[] = {1, 3, 5, 7, 14};
    const std::string title = Localization::Get("dailyNotificationHeaderKey");
    const std::string body = Localization::Get("dailyNotificationInfoKey") + " " + ConvertUTF16ToUTF32(U'😽');
    const DateTime now = WallClock::Now();

    if (SessionManager::isDayFirstSession()) {
        // The old reminders go first, so that the days are counted afresh from this session.
        for (int id = 1; id <= std::ssize(ReminderDays); ++id)
            CancelNotification(id);
        // The id is the position in the table plus one: id 1 is a day ahead, id 5 fourteen. Each
        // comes an hour earlier in the day than now, so a session at 18:00 brings the first at
        // 17:00 tomorrow.
        for (int id = 1; id <= std::ssize(ReminderDays); ++id)
            SendNotificationWithId(title, body, now.AddDays(ReminderDays[id - 1]).AddHours(-1), id);
    }
    if (PlayerPrefsManager::IsFirstOpen()) {
        SendNotification(title, body, now.AddHours(1));
        PlayerPrefsManager::SetFirstOpen();
    }
}

int GameNotificationsManager::SendNotification(std::string title, std::string body, DateTime deliveryTime) {
    return _platform->ScheduleNotification(
        _platform->CreateNotification(std::move(title), std::move(body), deliveryTime));
}

int GameNotificationsManager::SendNotificationWithId(std::string title, std::string body, DateTime deliveryTime,
                                                     int id) {
    const INotification notification = _platform->CreateNotification(std::move(title), std::move(body), deliveryTime);
    return _platform->ScheduleNotificationWithId(notification, id);
}

// Encodes the code point as UTF-8. `following` counts the bytes after the lead byte, each carrying
// six bits: U+1F63D has three of them and becomes F0 9F 98 BD.
std::string GameNotificationsManager::ConvertUTF16ToUTF32(char32_t codePoint) {
    constexpr char32_t Leads[] = {0x00, 0xc0, 0xe0, 0xf0};
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    std::string utf8(1, static_cast<char>(Leads[following] | codePoint >> 6 * following));
    for (int i = following - 1; i >= 0; --i)
        utf8 += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3f));
    return utf8;
}

// 24 December, 18:00, with the suffix "7" gives "1224187" and so the id 1224187. The suffix must
// be digits, and few: four always fit a 32-bit int, five may not.
int GameNotificationsManager::DatedId(DateTime deliveryTime, std::string_view featureSuffix) {
    return ParseInt(deliveryTime.ToString("MMddHH").append(featureSuffix)).value();
}

void GameNotificationsManager::OnForegrounding() {
    _platform->OnForeground();
    DismissAllNotifications();
}

} // namespace lanternook
