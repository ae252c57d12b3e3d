#pragma once

#include "game/foundation/prefs/pref.h"
#include "game/home/rewards/reward_info.h"

#include <optional>
#include <vector>

namespace lanternook {

struct DailyTaskPhaseConfig;

/// The names are part of stored keys, and of remote configuration.
enum class DailyTaskMissionType { NONE, LEVEL, STREAK, CAT, BLACKCAT, DAILY };

struct DailyTaskMission {
    friend bool operator==(const DailyTaskMission&, const DailyTaskMission&) = default;

    DailyTaskMissionType type = DailyTaskMissionType::NONE;
    int target = 0;
};

/// A few missions a day, and one reward for finishing them all. Each day whose reward is claimed leads to a harder
/// phase. The day turns over in `ResetDailyTask`, never by itself.
class DailyTaskManager {
public:
    /// Builds the missions, as every fetch and every new day does again, and starts counting.
    static void Initialize();
    /// Does nothing unless the day has changed.
    static void ResetDailyTask();

    /// Switched on, whatever the player's level.
    static bool IsDailyTaskAvailable();
    static bool IsDailyTaskActive();
    /// For the level that was just completed.
    static bool IsDailyTaskActiveForLevelComplete();
    static int GetStartingLevel();
    /// Whether the popup should open by itself.
    static bool CheckPopupOpen();

    // The phase. One that is stored past the end of the list reads as the last.

    static int GetDailyTaskPhase();
    static void SetDailyTaskPhase(int phase) { Phase.Set(phase); }
    static void IncreaseDailyTaskPhase();
    /// Null when the phase is not configured.
    static const DailyTaskPhaseConfig* GetCurrentPhaseConfig();
    static std::optional<RewardInfo> GetPhaseRewardInfo();

    // The missions. Progress is stored between 0 and the target; "previous" is what the button last showed.

    /// In the order of the configuration.
    static std::vector<DailyTaskMission> GetMissions();
    static void SetDailyTaskMissionsDictionary();
    /// 0 for a type that is not among the missions.
    static int GetMissionTotalProgress(DailyTaskMissionType type);
    static bool IsMissionAvailable(DailyTaskMissionType type);
    static int GetDailyTaskMissionProgress(DailyTaskMissionType type);
    static void SetDailyTaskMissionProgress(DailyTaskMissionType type, int value);
    static int GetDailyTaskMissionPreviousProgress(DailyTaskMissionType type);
    static void SetDailyTaskMissionPreviousProgress(DailyTaskMissionType type, int value);
    static void SetPreviousProgressToCurrentProgress();
    static bool IsMissionProgressChange();
    static std::vector<DailyTaskMissionType> GetProgressChangedMissionTypes();

    /// Every mission is done. It stays true after the claim.
    static bool IsRewardClaimable();
    static bool IsRewardClaimableForPreviousProgress();
    static bool IsRewardClaimed() { return IsDailyTaskAvailable() && IsDailyTaskRewardClaimed(); }

    static bool IsDailyTaskIntroduced() { return Introduced.IsOn(); }
    static void SetDailyTaskIntroduced(int status) { Introduced.Set(status); }
    /// Whether the popup was opened today.
    static bool IsDailyTaskPushed() { return Pushed.IsOn(); }
    static void SetDailyTaskPushed(int status) { Pushed.Set(status); }
    static bool IsDailyTaskRewardClaimed() { return Claimed.IsOn(); }
    static void SetDailyTaskRewardClaimed(int status) { Claimed.Set(status); }
    /// One dot serves this button and the daily quest's.
    static int GetDailyTaskButtonIndicatorStatus();
    static void SetDailyTaskButtonIndicatorStatus(int status);
    static bool IsDailyTaskLastActiveDayDifferent();
    static void SetDailyTaskLastActiveDay(std::string_view day) { LastDay.Set(day); }

private:
    static constexpr TextPref LastDay{"zorla_daily_task_last_day"};
    static constexpr IntPref Introduced{"zorla_daily_task_introduced"};
    static constexpr IntPref Pushed{"zorla_daily_task_pushed"};
    static constexpr IntPref Phase{"zorla_daily_task_phase"};
    static constexpr IntPref Claimed{"zorla_daily_task_reward_claimed"};
};

} // namespace lanternook
