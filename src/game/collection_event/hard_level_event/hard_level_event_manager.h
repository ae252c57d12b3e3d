#pragma once

#include "engine/core/date_time.h"
#include "game/home/rewards/reward_track.h"
#include "game/levels/sections/section.h"

namespace lanternook {

/// The weekly event: inside a window of each week, every hard level won climbs a track whose last tier is an epic cat.
/// The week turns over in `ResetHardLevelEvent`, from Monday on, and never by itself.
class HardLevelEventManager {
public:
    static void Initialize();
    /// Does nothing unless the event is active and the week has changed.
    static void ResetHardLevelEvent();

    /// Switched on, whatever the time and the player's level.
    static bool IsHardLevelEventActive();
    static bool IsHardLevelEventEnableForUserLevel();
    static bool IsHardLevelEventEnableInTime();
    /// All three, and there is an epic cat to win or this week's has been won.
    static bool IsHardLevelEventEnable();
    static bool IsHardLevelEventIntroduced();
    static bool IsHardLevelEventTutorialDone();

    // This week's window, in local time.

    static DateTime GetStartingDateTime();
    static DateTime GetEndingDateTime();
    /// Until its end.
    static TimeSpan GetDifferenceTimeSpan();
    /// Shuffles the week's levels in the same way for everyone.
    static int GetHardLevelGenerationSeed();

    // The track. While the event is not enabled it offers and measures nothing.

    static RewardTrack GetRewardTrack();
    static std::vector<int> GetRewardProgressList() { return GetRewardTrack().Thresholds(); }
    static std::vector<Rewards> GetRewardInfoList() { return GetRewardTrack().MilestoneRewards(); }
    /// How far `progress` is into its tier. A tier stays current until it is claimed, so this can exceed its size.
    static int GetHardLevelEventProgress(int progress);
    /// The size of that tier; 0 when everything is claimed.
    static int GetHardLevelEventRewardProgress(int progress);
    static bool IsRewardClaimAvailable(int progress);
    static bool IsAllRewardClaimed();
    static bool IsHardLevelEventFinished();
    /// There is a gain that the button has not shown yet.
    static bool IsHardLevelEventProgressChanged();
    /// One level was won. The last one wins the epic cat there and then.
    static void IncreaseHardLevelEventProgress();

    /// Null when no cat is left, or its id is outside the list: show `SectionManager::UnknownCatSprite` then.
    static SectionPtr GetCurrentEpicCatSection();
    static int GetTotalEpicCatCount();
    static bool IsAllEpicCatsClaimed();

    static int GetStartingLevel();
    static bool IsTimerEnable();
    static bool IsRocketEnable();
    static bool IsInGameRewardedEnable();
    // In seconds.
    static int GetLevelDuration();
    static int GetExtraTimeDuration();
};

} // namespace lanternook
