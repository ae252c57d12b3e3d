#pragma once

#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "game/home/rewards/reward_track.h"

namespace lanternook {

class DailyButton;
class Node;

/// Everything about the daily game that outlives one run: which picture is today's, whether it was played, and the
/// reward track. Nothing runs at midnight; the stored flags and stamps simply stop matching the date.
class DailyGameManager {
public:
    /// A daily level's order is its slot plus this.
    static constexpr int FirstLevelOrder = 10000;

    /// The slot of a stored daily index: the pictures come round again after the last one.
    static int GetDailyLevelIndex(int index);
    static int GetCurrentSlot();
    /// The content key of a slot.
    static std::string GetDailyLevelName(int slot);
    /// Read once, at the first use, so that a fetch cannot change today's picture.
    static int GetTotalDailyLevel();
    /// The entry popup's confirm: moves on to the next picture, once on each day that is played.
    static void AdvanceDailyIndex();

    static TimeSpan GetNextDailyTimeSpan();
    static bool IsCurrentDayGameStarted();
    static bool IsCurrentDayGameFinished();
    static bool IsDailyIntroductionTutorialDone();
    static bool IsDailyLevelStartTutorialDone();
    /// True at most once a day: the caller is taken to show the reminder.
    static bool IsDailyReminderPopupShowAvailable();

    // The popups, each in its form with or without the reward track. They are defined beside them, in popups/.

    static void OpenDailyGameIntroductionPopup(const Ref<Node>& parent, Action playButtonAction,
                                               DailyButton& dailyButton);
    /// `watchAction` is given what closes the popup, to run once the video has paid.
    static void OpenDailyGameFailPopup(const Ref<Node>& parent, Action retryAction,
                                       Delegate<void(const Action&)> watchAction, Action closeAction, int extraDuration,
                                       int foundCatCount);
    static void OpenDailyGameWrongMoveFailPopup(const Ref<Node>& parent, Action retryAction, Action watchAction);

    // The reward track. While it is switched off it stands still, and offers and measures nothing.

    static bool IsDailyGameProgressActive();
    static void IncreaseDailyGameProgress();
    static RewardTrack GetRewardTrack();
    static std::vector<int> GetRewardProgressList() { return GetRewardTrack().Thresholds(); }
    static std::vector<Rewards> GetRewardInfoList() { return GetRewardTrack().MilestoneRewards(); }
    static bool IsRewardClaimAvailable();
    static bool IsRewardClaimAvailable(int currentProgress);
    /// The length of the current segment; 0 when everything is claimed.
    static int GetCurrentRewardProgress();
    /// How far `progress` is into its segment.
    static int GetDailyProgress(int progress);
};

} // namespace lanternook
