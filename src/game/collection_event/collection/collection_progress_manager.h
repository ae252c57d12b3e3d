#pragma once

#include "engine/core/object.h"
#include "game/home/rewards/reward_track.h"

namespace lanternook {

class Node;

/// The collection's reward track, which counts the cats that have joined since it last started over. It has no state
/// but what is stored.
class CollectionProgressManager {
public:
    enum class MilestoneState { Ahead, Claimable, Claimed };
    enum class PopupKind { Plain, WithTrack, WithTrackAndEpicCats };

    /// Does nothing while the track is switched off.
    static void IncreaseCollectionProgress();
    /// Counts a cat that was just won, and lights the badges of the collection's button and of the cat's cell.
    static void AddCat(int catId);

    static RewardTrack GetRewardTrack();
    static std::vector<int> GetRewardProgressList() { return GetRewardTrack().Thresholds(); }
    static std::vector<Rewards> GetRewardInfoList() { return GetRewardTrack().MilestoneRewards(); }
    static MilestoneState GetMilestoneState(int milestone);
    /// Grants the milestone's rewards, if it is claimable.
    static void ClaimMilestone(int milestone);
    /// Once every milestone is claimed the track starts over, keeping the cats beyond its end. Says whether it did.
    static bool ResetTrackIfAllClaimed();

    static PopupKind ChoosePopup();
    /// Opens the chosen popup. The action runs as it closes, for the caller to refresh its button's badge.
    static void OpenCollectionPopup(const Ref<Node>& parent, Action collectionButtonIndicatorStatusAction,
                                    bool isMenuPopup = true);
};

} // namespace lanternook
