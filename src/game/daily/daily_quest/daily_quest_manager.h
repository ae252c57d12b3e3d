#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/prefs/pref.h"
#include "game/home/rewards/reward_info.h"

#include <optional>

namespace lanternook {

struct DailyQuestDayConfig;

enum class DailyQuestType { NONE, LEVEL, CAT, STREAK, BLACK_CAT };

/// One goal a day, chosen by the weekday, with a few rewards along the way. Each threshold counts from the previous
/// claim, not from the morning. The day turns over in `CheckDailyQuest`, never by itself, and nothing counts until the
/// day's popup has been shown.
class DailyQuestManager {
public:
    /// Starts counting.
    static void Initialize();

    /// Turns the day over if it is due, works out today's type, and says whether there is a quest.
    static bool CheckDailyQuest();
    /// The same, and today's popup has not been shown yet.
    static bool CheckPopupOpen();
    /// Whether play on this level counts, going by the last check.
    static bool IsDailyQuestAvailable(int currentLevel);
    /// As of the last check.
    static DailyQuestType GetDailyQuestType();
    /// Null on a day that is not configured.
    static const DailyQuestDayConfig* GetTodayConfig();
    static TimeSpan GetNextDailyTimeSpan();

    // These two stay on the last stage once everything is claimed.
    static int GetNextRewardProgress();
    static std::optional<RewardInfo> GetNextRewardAmount();
    static bool IsRewardClaimAvailable(int progress);
    static bool IsAllRewardClaimed();
    /// Grants the next reward if it is reached, and carries what is left of the progress into the next stage.
    static void ClaimNextReward();

    static bool IsDailyQuestIntroduced() { return Introduced.IsOn(); }
    static void SetDailyQuestIntroduced(int status) { Introduced.Set(status); }
    static int GetDailyQuestCurrentProgress() { return Progress.Get(); }
    static void SetDailyQuestCurrentProgress(int progress) { Progress.Set(progress); }
    /// The progress that the button last showed.
    static int GetDailyQuestPreviousProgress() { return ShownProgress.Get(); }
    static void SetDailyQuestPreviousProgress(int progress) { ShownProgress.Set(progress); }
    /// The threshold of the last reward claimed today.
    static int GetDailyQuestRewardProgress() { return ClaimedThreshold.Get(); }
    static void SetDailyQuestRewardProgress(int threshold) { ClaimedThreshold.Set(threshold); }
    /// One dot serves this button and the daily task's.
    static int GetDailyQuestButtonIndicatorStatus() { return Indicator.Get(); }
    static void SetDailyQuestButtonIndicatorStatus(int status) { Indicator.Set(status); }

    // The steps of a check.
    static void ResetDailyQuest();
    static void SetDailyQuestType();
    static bool IsDailyQuestLastActiveDayDifferent();
    static void SetDailyQuestLastActiveDay(std::string_view day) { LastDay.Set(day); }

private:
    static constexpr TextPref LastDay{"zorla_daily_quest_last_day"};
    static constexpr IntPref Introduced{"zorla_daily_quest_introduced"};
    static constexpr IntPref Progress{"zorla_daily_quest_current_progress"};
    static constexpr IntPref ShownProgress{"zorla_daily_quest_previous_progress"};
    static constexpr IntPref ClaimedThreshold{"zorla_daily_quest_reward_progress"};
    static constexpr IntPref Indicator{"zorla_daily_quest_button_indicator"};
};

} // namespace lanternook
