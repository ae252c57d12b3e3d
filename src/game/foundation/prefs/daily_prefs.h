/*
 * Stores the player's progress in the daily game and the state of the fortune wheel, one storage
 * key to each pref. Days are handled in two ways: a flag reached through `ForToday` belongs to the
 * current day, while a stored day is compared with today by `IsToday`. The plain counters go
 * through neither, so they carry over from one day to the next. The checks of the last active day
 * only report; on a new day the caller resets what it needs to and then stores the day.
 */
#pragma once

#include "game/foundation/prefs/pref.h"

namespace lanternook {

/// The daily game and the fortune wheel.
struct DailyPrefs {
    static constexpr IntPref DailyLevelIndex{"zorla_daily_game_index"};
    static int GetDailyLevelIndex() { return DailyLevelIndex.Get(); }
    static void SetDailyLevelIndex(int index) { DailyLevelIndex.Set(index); }

    static constexpr IntPref DailyLevelCount{"zorla_daily_game_total_count"};
    static void SetDailyTotalLevelCount(int count) { DailyLevelCount.Set(count); }
    // The caller names the count to use while none is stored: with a fallback of 30 the result is
    // 30 until SetDailyTotalLevelCount has run.
    static int GetDailyTotalLevelCount(int fallback) { return DailyLevelCount.GetOr(fallback); }

    static constexpr IntPref DailyPlayedCount{"zorla_daily_game_play_count"};
    static int GetDailyLevelPlayedCount() { return DailyPlayedCount.Get(); }
    static void SetDailyLevelPlayedCount(int count) { DailyPlayedCount.Set(count); }
    // Runs on across days, unlike the started and finished flags below.
    static void IncreaseDailyLevelPlayedCount() { DailyPlayedCount.Add(1); }

    // Read and written for today only, so yesterday's flag does not count and needs no reset.
    static constexpr IntPref DailyStarted{"zorla_daily_game_started"};
    static bool IsDailyGameStarted() { return DailyStarted.ForToday().IsOn(); }
    static void SetDailyGameStarted() { DailyStarted.ForToday().Set(1); }
    // Can also switch today's flag off, with 0, which SetDailyGameStarted cannot.
    static void SetCheatDailyGameStarted(int value) { DailyStarted.ForToday().Set(value); }

    // Separate from the started flag: setting either one leaves the other as it was.
    static constexpr IntPref DailyFinished{"zorla_daily_game_finished"};
    static bool IsDailyGameFinished() { return DailyFinished.ForToday().IsOn(); }
    static void SetDailyGameFinished() { DailyFinished.ForToday().Set(1); }
    static void SetCheatDailyGameFinished(int value) { DailyFinished.ForToday().Set(value); }

    /// Where to return to afterwards: "game" or "menu".
    static constexpr TextPref DailyStartLocation{"zorla_daily_game_start_location", "game"};
    static std::string GetDailyGameStartLocation() { return DailyStartLocation.Get(); }
    static void SetDailyGameStartLocation(std::string_view location) { DailyStartLocation.Set(location); }

    static constexpr TextPref DailyLastDay{"zorla_last_active_day_for_daily"};
    // Check this before storing today's date; the other way round, the change of day would go
    // unnoticed.
    static bool IsCurrentDayLastActiveDay() { return DailyLastDay.IsToday(); }
    // The text must have the form that `IsToday` compares with, or the day will not match.
    static void SetLastActiveDayForDaily(std::string_view day) { DailyLastDay.Set(day); }

    // The reminder has a day of its own, so it notices a new day even when the daily game has
    // already stored it.
    static constexpr TextPref DailyReminderLastDay{"zorla_last_active_day_for_daily_reminder_popup"};
    static bool IsCurrentDayLastActiveDayReminderPopup() { return DailyReminderLastDay.IsToday(); }
    static void SetLastActiveDayForDailyReminderPopup(std::string_view day) { DailyReminderLastDay.Set(day); }

    // Not tied to a day, so it stays on until a caller sets it to 0.
    static constexpr IntPref DailyReminderShown{"zorla_daily_reminder_popup_shown"};
    static bool IsDailyReminderPopupShown() { return DailyReminderShown.IsOn(); }
    static void SetDailyReminderPopup(int value) { DailyReminderShown.Set(value); }

    static constexpr IntPref DailyProgress{"zorla_daily_game_reward_progress"};
    static int GetDailyGameRewardProgress() { return DailyProgress.Get(); }
    static void SetDailyGameRewardProgress(int progress) { DailyProgress.Set(progress); }
    static void IncreaseDailyGameRewardProgress() { DailyProgress.Add(1); }

    /// The progress that the player has already seen.
    static constexpr IntPref DailyShownProgress{"zorla_daily_game_previous_reward_progress"};
    static int GetDailyGamePreviousRewardProgress() { return DailyShownProgress.Get(); }
    static void SetDailyGamePreviousRewardProgress(int progress) { DailyShownProgress.Set(progress); }
    // Moves the shown progress one step towards the real one: with 4 reached and 2 shown, two
    // calls bring them level.
    static void IncreaseDailyGamePreviousRewardProgress() { DailyShownProgress.Add(1); }

    static constexpr IntPref DailyRewardClaimed{"zorla_daily_game_reward_claimed_"};
    static bool IsUserClaimedDailyGameReward(int id) { return DailyRewardClaimed.For(id).IsOn(); }
    // Claims are kept for each reward id; a value of 0 makes that reward claimable again.
    static void SetClaimedDailyGameReward(int id, int value = 1) { DailyRewardClaimed.For(id).Set(value); }

    static constexpr IntPref DailyProgressTutorial{"zorla_daily_game_progress_tutorial"};
    static bool IsDailyGameProgressTutorialDone() { return DailyProgressTutorial.IsOn(); }
    static void SetDailyGameProgressTutorial(int value) { DailyProgressTutorial.Set(value); }

    static constexpr IntPref DailyIntroduction{"zorla_daily_game_introduction_tutorial"};
    static bool IsDailyIntroductionTutorialShown() { return DailyIntroduction.IsOn(); }
    // Takes no value, so this flag can be switched on here but not off; the level start tutorial
    // below works alike.
    static void SetDailyIntroductionTutorial() { DailyIntroduction.Set(1); }

    static constexpr IntPref DailyLevelStartTutorial{"zorla_daily_game_level_start_tutorial"};
    static bool IsDailyLevelStartTutorialShown() { return DailyLevelStartTutorial.IsOn(); }
    static void SetDailyLevelStartTutorial() { DailyLevelStartTutorial.Set(1); }

    /// Both counts of spins follow the remote allowance until one is stored.
    static constexpr IntPref FreeSpinsLeft{"zorla_fortunewheel_remaining_free_spin_count"};
    // Once a count is stored, a later change of the remote allowance does not show in it.
    static void SetFortuneWheelRemainingFreeSpinCount(int count) { FreeSpinsLeft.Set(count); }
    static int GetFortuneWheelRemainingFreeSpinCount();
    static void DecreaseFortuneWheelRemainingFreeSpinCount();

    static constexpr IntPref AdSpinsLeft{"zorla_fortunewheel_remaining_ad_spin_count"};
    static void SetFortuneWheelRemainingAdSpinCount(int count) { AdSpinsLeft.Set(count); }
    static int GetFortuneWheelRemainingAdSpinCount();
    static void DecreaseFortuneWheelRemainingAdSpinCount();

    // The wheel's own day, so opening the daily game does not use up the wheel's change of day.
    static constexpr TextPref FortuneWheelLastDay{"zorla_fortunewheel_last_active_day"};
    static bool IsCurrentDayLastActiveDayForFortuneWheel() { return FortuneWheelLastDay.IsToday(); }
    static void SetLastActiveDayForFortuneWheel(std::string_view day) { FortuneWheelLastDay.Set(day); }
};

} // namespace lanternook
