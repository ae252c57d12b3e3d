/*
 * Checks which local notifications the game asks the device for, by reading back the calls that
 * CallLog recorded. The fixture sets the clock before it registers the manager, so the expected
 * dates follow from one fixed morning. The daily game's reminders are driven by bus events, not by
 * direct calls.
 */
#include "device/local/call_log.h"
#include "engine/core/wall_clock.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_game_notification_manager.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/events/level_events.h"
#include "support/interface_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;

class Reminders : public InterfaceTest {
protected:
    Reminders() {
        WallClock::Set({2025, 12, 31, 10, 0});
        ServiceLocator::Register<GameNotificationsManager>(New<GameNotificationsManager>());
    }

    static std::vector<std::string> TakeScheduledTimes() {
        std::vector<std::string> times;
        // Other notification calls taken along are dropped, and eleven characters of the time are
        // kept: 2026-01-01T09:00:00 becomes 01-01T09:00.
        for (const DeviceCall& call : CallLog::Take("notification"))
            if (call.name == "schedule")
                times.push_back(call.params["at"].AsString().substr(5, 11));
        return times;
    }
};

TEST_F(Reminders, TheFirstRunOfAllSchedulesSix) {
    Service<GameNotificationsManager>().SetReminderNotifications();
    // Five reminders fall 1, 3, 5, 7 and 14 days after 31 December, and the sixth an hour after
    // the run itself.
    EXPECT_THAT(TakeScheduledTimes(),
                ElementsAre("01-01T09:00", "01-03T09:00", "01-05T09:00", "01-07T09:00", "01-14T09:00", "12-31T11:00"));
    EXPECT_EQ(PlayerPrefsManager::GetLastActiveDay(), "31,12,2025");
}

TEST_F(Reminders, ALaterRunOfTheSameDaySchedulesNone) {
    PlayerPrefsManager::SetLastActiveDay("31,12,2025");
    PlayerPrefsManager::SetFirstOpen();
    Service<GameNotificationsManager>().SetReminderNotifications();
    EXPECT_THAT(TakeScheduledTimes(), testing::IsEmpty());
}

TEST_F(Reminders, TheDailyGameRemindsOfTomorrowAndForgetsTodayOncePlayed) {
    DailyGameNotificationManager::Initialize();
    Tuning().DailyPuzzleConfig = {.IsActive = true, .StartingLevel = 1};
    GlobalBus().Fire<LevelCreatedEvent>({});
    EXPECT_THAT(TakeScheduledTimes(), testing::IsEmpty());

    PlayerPrefsManager::SetDailyIntroductionTutorial();
    GlobalBus().Fire<LevelCreatedEvent>({});
    const Json scheduled = CallLog::Take("notification").at(1).params;
    // The id is the month, the two-digit day and 11 run together: 1 January gives 10111, 31
    // December 123111.
    EXPECT_EQ(scheduled["id"].AsInt64(), 1'01'11);
    EXPECT_EQ(scheduled["at"].AsString(), "2026-01-01T11:55:00");
    EXPECT_THAT(scheduled["body"].AsString(), testing::EndsWith(" 😻"));

    GlobalBus().Fire<DailyLevelCompleteEvent>({});
    EXPECT_EQ(CallLog::Take("notification").at(0).params["id"].AsInt64(), 12'31'11);
}

} // namespace
} // namespace lanternook
