/*
 * Decides when the wheel may be used, how many spins are left and when a new day refills them. It
 * keeps no state of its own: limits come from the remote configuration, while the counts and the
 * last active day live in the player's preferences. A day turns in two steps, a check that
 * compares the saved day with today and a reset that stamps it, so questions about a new day must
 * be asked before the reset.
 */
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"

#include "engine/core/math.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/notifications/dated_reminder.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/foundation/util/calendar.h"
#include "game/levels/events/level_events.h"

namespace lanternook {
namespace {

using Prefs = PlayerPrefsManager;

constexpr int ReminderHour = 10;
constexpr DatedReminder Reminder{.titleKey = "fortuneWheelNotificationHeaderKey",
                                 .bodyKey = "fortuneWheelNotificationInfoKey",
                                 .emoji = "😻 🎁",
                                 .idSuffix = "10"};

const FortuneWheelConfig& Config() {
    return Remote().FortuneWheelConfig;
}

// Too short a list is refused whole, and a longer one is cut: seven offers give nothing, ten give
// the first eight.
std::optional<Rewards> ParseSlices(std::string_view text) {
    std::optional<Rewards> slices = ParseOfferList(text);
    if (!slices || slices->size() < FortuneWheelManager::SliceCount)
        return std::nullopt;
    slices->resize(FortuneWheelManager::SliceCount);
    return slices;
}

} // namespace

void FortuneWheelManager::Initialize() {
    GlobalBus().Subscribe<LevelCreatedEvent>(SetFortuneWheelNotification);
}

bool FortuneWheelManager::IsFortuneWheelActive() {
    return Config().IsActive;
}

bool FortuneWheelManager::IsFortuneWheelAvailable() {
    return IsFortuneWheelActive() && Prefs::GetLevel() >= GetStartingLevel();
}

int FortuneWheelManager::GetStartingLevel() {
    return Config().StartingLevel;
}

Rewards FortuneWheelManager::GetSliceRewards() {
    const auto pick = [](const RemoteValues& values) { return values.FortuneWheelConfig.Slices; };
    return ReadRemoteText("fortune_wheel_parameters.slices", pick, ParseSlices);
}

// The sum saturates, so huge configured counts cannot overflow the int.
int FortuneWheelManager::TotalSpinCount() {
    return SaturatingAdd(Config().SpinCount, Config().FreeSpinCount);
}

int FortuneWheelManager::GetRemainingCount() {
    return SaturatingAdd(Prefs::GetFortuneWheelRemainingFreeSpinCount(), Prefs::GetFortuneWheelRemainingAdSpinCount());
}

bool FortuneWheelManager::IsFreeSpinAvailable() {
    return Prefs::GetFortuneWheelRemainingFreeSpinCount() > 0;
}

TimeSpan FortuneWheelManager::GetNextFortuneWheelTimeSpan() {
    return Calendar::TimeUntilMidnight();
}

// A player below the starting level has no day to begin, so the first allowance is handed out once
// that level is reached.
bool FortuneWheelManager::CheckFortuneWheelResetStatus() {
    return IsFortuneWheelAvailable() && !Prefs::IsCurrentDayLastActiveDayForFortuneWheel();
}

// The counts are overwritten, not added to: with 2 spins left and an allowance of 3, the player
// has 3.
void FortuneWheelManager::ResetFortuneWheel() {
    Prefs::SetLastActiveDayForFortuneWheel(Calendar::TodayStamp());
    Prefs::SetFortuneWheelRemainingFreeSpinCount(Config().FreeSpinCount);
    Prefs::SetFortuneWheelRemainingAdSpinCount(Config().SpinCount);
}

bool FortuneWheelManager::CheckFortuneWheelPopupAppear() {
    return CheckFortuneWheelResetStatus() && Remote().FortuneWheelPush;
}

bool FortuneWheelManager::CheckFortuneWheelAppearForMenu() {
    return IsFortuneWheelAvailable() && GetRemainingCount() > 0;
}

bool FortuneWheelManager::IsNotificationPermissionEnable() {
    return Service<GameNotificationsManager>().IsNotificationPermissionEnable();
}

// Runs whenever a level is created. One created at 23:00 asks for a reminder 11 hours later, at
// 10:00 the next day.
void FortuneWheelManager::SetFortuneWheelNotification() {
    if (IsFortuneWheelAvailable())
        Reminder.Schedule(WallClock::Today().AddDays(1).AddHours(ReminderHour));
}

// The time must match the one given to `Schedule` a day earlier, hence no added day. The reminder
// for tomorrow is left in place, since new spins will be there by then.
void FortuneWheelManager::CancelFortuneWheelNotification() {
    Reminder.Cancel(WallClock::Today().AddHours(ReminderHour));
}

} // namespace lanternook
