/*
 * Shows the event's track and turns taps into a paid tier, a started level or a plain close.
 * Refresh draws the event's state and sets _isCloseActionActivated; the confirm button may clear
 * it, and OnClosingAnimationComplete reads it to choose the actions to run. Claims arrive through
 * the track view's onClaim, and the last tier hands over to CatClaimPopup.
 */
#include "game/collection_event/hard_level_event/popups/hard_level_event_popup.h"

#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/collection_event/hard_level_event/popups/cat_claim_popup.h"
#include "game/collection_event/hard_level_event/popups/event_track.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/track/reward_track_view.h"

namespace lanternook {
namespace {

const ComponentTypes<HardLevelEventPopup> Types;

const char* InfoKey() {
    // Asked first, because a finished event has the same text with or without a timer.
    if (HardLevelEventManager::IsHardLevelEventFinished())
        return "hardLevelEventPopupFinishedInfoKey";
    return HardLevelEventManager::IsTimerEnable() ? "hardLevelEventPopupInfoKey" : "hardLevelEventPopupInfoKeyNoTimer";
}

} // namespace

void HardLevelEventPopupView::Describe(Fields& fields) {
    fields("rewardTrack", rewardTrack);
    fields("timeIcon", timeIcon);
    fields("pepperIcon", pepperIcon);
    fields("tickIcon", tickIcon);
    fields("contextText", contextText);
    fields("confirmButtonText", confirmButtonText);
}

void HardLevelEventPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("ConfirmButtonOnClick", Bind(&HardLevelEventPopup::ConfirmButtonOnClick));
    fields.Handle("CloseButtonOnClick", Bind(&HardLevelEventPopup::CloseSelf));
}

void HardLevelEventPopup::Initialize() {
    _view.rewardTrack->onClaim = Bind(&HardLevelEventPopup::Claim);
}

void HardLevelEventPopup::Refresh() {
    // Set again at each refresh, since an earlier confirm may have left it false.
    _isCloseActionActivated = true;
    // The reset has to come before the track and the finished state are read, or they would show
    // what it is about to change.
    HardLevelEventManager::ResetHardLevelEvent();
    ShowEventTrack(*_view.rewardTrack);

    const bool isFinished = HardLevelEventManager::IsHardLevelEventFinished();
    _view.pepperIcon->SetActive(!isFinished);
    _view.tickIcon->SetActive(isFinished);
    _view.timeIcon->SetActive(HardLevelEventManager::IsTimerEnable());
    _view.contextText->SetKey(InfoKey());
    _view.confirmButtonText->SetKey(isFinished ? "continueKey" : "playKey");
}

void HardLevelEventPopup::OnClosingAnimationComplete() {
    // The copy keeps the second action callable even if the first one changes or destroys this
    // popup.
    const Properties properties = _properties;
    if (_isCloseActionActivated)
        properties.closeAction();
    properties.hardLevelEventButtonAction();
}

void HardLevelEventPopup::ConfirmButtonOnClick() {
    // Decided before CloseSelf, because the end of the closing reads it. In a finished event the
    // button merely closes, so closeAction runs and playAction does not.
    _isCloseActionActivated = HardLevelEventManager::IsHardLevelEventFinished();
    CloseSelf();
    if (!_isCloseActionActivated)
        _properties.playAction();
}

void HardLevelEventPopup::Claim(int tier) {
    const RewardTrack& track = _view.rewardTrack->ShownTrack();
    RewardController::RewardIncreaseSystem(track.MilestoneRewards().at(tier), RewardResource::HARD_LEVEL_EVENT);
    PlayerPrefsManager::SetHardLevelEventRewardStatus(tier, 1);
    // With three tiers, 0 and 1 play their claim and leave the popup open; 2 is the last and goes
    // on to the cat's card.
    if (tier < track.Count() - 1) {
        _view.rewardTrack->PlayClaim(tier, GetNode().Parent());
        return;
    }
    CloseSelf();
    // The card hangs from this popup's parent, since the popup itself is closing.
    Popups().OpenPopup<CatClaimPopup>(
        {.collectionCatMovementAnimationAction = _properties.collectionCatMovementAnimationAction,
         .claimedCatSection = HardLevelEventManager::GetCurrentEpicCatSection()},
        GetNode().Parent());
}

} // namespace lanternook
