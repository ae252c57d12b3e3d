#pragma once

#include "game/home/rewards/reward_track.h"

namespace lanternook {

/// The tuning of cups and ball. Every call reads remote configuration afresh, and a malformed text gives way to the
/// built-in one, so a run never breaks off over it.
class CupsAndBallManager {
public:
    static int GetCupsAndBallLifeCount();

    /// Its last threshold ends the run.
    static RewardTrack GetRewardTrack();
    static std::vector<int> GetRewardProgressList() { return GetRewardTrack().Thresholds(); }
    static std::vector<Rewards> GetRewardInfoList() { return GetRewardTrack().MilestoneRewards(); }

    /// The seconds that one swap takes after so many right picks.
    static float GetProgressShuffleSpeed(int progress);

    /// The variant without a shuffle, in which chance decides each pick.
    static bool IsGameTypeGrabAndGo();
    /// Draws anew at each call.
    static bool IsGrabAndGoSelectionSuccess(int progress);
};

} // namespace lanternook
