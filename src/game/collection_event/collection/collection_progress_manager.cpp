/*
 * Keeps the collection's reward track moving: counts cats as they are won, pays milestones, starts
 * the track over and picks the popup that shows it all. It holds no fields, so each answer is
 * worked out from the preferences and the remote configuration. A won cat raises the stored
 * progress, a claim turns a reached milestone into a paid one, and the reset is tried after a
 * claim.
 */
#include "game/collection_event/collection/collection_progress_manager.h"

#include "game/collection_event/collection/collection_popups.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/home/rewards/reward_controller.h"

namespace lanternook {

using Prefs = PlayerPrefsManager;

void CollectionProgressManager::IncreaseCollectionProgress() {
    if (Remote().CollectionProgressConfig.IsActive)
        Prefs::IncreaseCollectionRewardProgress();
}

void CollectionProgressManager::AddCat(int catId) {
    // With the track switched off this adds nothing, but the badges below still light, as the
    // plain album shows them too.
    IncreaseCollectionProgress();
    Prefs::SetCollectionButtonIndicator(1);
    Prefs::SetCatCollectionIndicator(catId, 1);
}

// A remote fetch may change the answer between two calls, so code that needs several facts about
// one track should keep a single copy.
RewardTrack CollectionProgressManager::GetRewardTrack() {
    const auto pick = [](const RemoteValues& values) { return values.CollectionProgressConfig.RewardProgress; };
    return ReadRemoteText("collection_progress_parameter.reward_progress", pick, RewardTrack::Parse);
}

CollectionProgressManager::MilestoneState CollectionProgressManager::GetMilestoneState(int milestone) {
    // Reaching the threshold exactly is enough: for a threshold of 5, progress 4 is Ahead and 5 is
    // Claimable. The index must lie within the track, or `at` throws.
    if (Prefs::GetCollectionRewardProgress() < GetRewardProgressList().at(milestone))
        return MilestoneState::Ahead;
    return Prefs::IsUserClaimedCollectionReward(milestone) ? MilestoneState::Claimed : MilestoneState::Claimable;
}

void CollectionProgressManager::ClaimMilestone(int milestone) {
    // A second claim of the same milestone finds it Claimed and stops here, so the reward is not
    // paid twice.
    if (GetMilestoneState(milestone) != MilestoneState::Claimable)
        return;
    RewardController::RewardIncreaseSystem(GetRewardInfoList().at(milestone), RewardResource::COLLECTION);
    Prefs::SetClaimedCollectionReward(milestone);
}

bool CollectionProgressManager::ResetTrackIfAllClaimed() {
    // One copy serves the check, the length and the count, so the three agree.
    const RewardTrack track = GetRewardTrack();
    if (!track.IsAllClaimed(Prefs::IsUserClaimedCollectionReward))
        return false;
    // With a length of 20, progress 23 starts the next round at 3. Progress below the length gives
    // 0, not a negative number.
    Prefs::SetCollectionRewardProgress(std::max(Prefs::GetCollectionRewardProgress() - track.Length(), 0));
    for (int milestone = 0; milestone < track.Count(); ++milestone)
        Prefs::SetClaimedCollectionReward(milestone, 0);
    return true;
}

CollectionProgressManager::PopupKind CollectionProgressManager::ChoosePopup() {
    if (!Remote().CollectionProgressConfig.IsActive)
        return PopupKind::Plain;
    // The epic variant depends on both switches: while the track is off, the hard level event
    // alone does not bring it up.
    return Remote().HardLevelEventConfig.IsActive ? PopupKind::WithTrackAndEpicCats : PopupKind::WithTrack;
}

void CollectionProgressManager::OpenCollectionPopup(const Ref<Node>& parent,
                                                    Action collectionButtonIndicatorStatusAction, bool isMenuPopup) {
    const CollectionPopupProperties properties{std::move(collectionButtonIndicatorStatusAction), isMenuPopup};
    switch (ChoosePopup()) {
    case PopupKind::Plain: return Popups().OpenPopup<CollectionPopup>(properties, parent);
    case PopupKind::WithTrack: return Popups().OpenPopup<CollectionProgressPopup>(properties, parent);
    default: return Popups().OpenPopup<CollectionProgressWithEpicCatPopup>(properties, parent);
    }
}

} // namespace lanternook
