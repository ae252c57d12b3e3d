#pragma once

#include "engine/core/date_time.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// The rules of the fortune wheel: a few spins a day, the free ones first, and a reminder for the next morning. The
/// wheel's day changes only in `ResetFortuneWheel`; until then yesterday's spins stay in use.
class FortuneWheelManager {
public:
    static constexpr int SliceCount = 8;

    /// From now on every level that is created renews the reminder.
    static void Initialize();

    static bool IsFortuneWheelActive();
    /// Active, and the player has reached the starting level.
    static bool IsFortuneWheelAvailable();
    static int GetStartingLevel();
    /// Always `SliceCount` of them, in slice order.
    static Rewards GetSliceRewards();

    static int TotalSpinCount();
    static int GetRemainingCount();
    static bool IsFreeSpinAvailable();
    static TimeSpan GetNextFortuneWheelTimeSpan();

    /// Whether a new day is waiting for `ResetFortuneWheel`.
    static bool CheckFortuneWheelResetStatus();
    /// Replaces whatever spins were left by a day's allowance.
    static void ResetFortuneWheel();
    /// Whether the popup should open by itself. The caller resets the wheel first.
    static bool CheckFortuneWheelPopupAppear();
    static bool CheckFortuneWheelAppearForMenu();

    static bool IsNotificationPermissionEnable();
    /// For tomorrow.
    static void SetFortuneWheelNotification();
    /// Today's, for a player who has no spins left.
    static void CancelFortuneWheelNotification();
};

} // namespace lanternook
