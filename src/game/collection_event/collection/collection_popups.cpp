/*
 * Runs the cat album popups. A shared album refreshes its tabs, opens one of them and lets taps
 * switch to another, while each tab fills its own page. A second layer puts a reward track above
 * the album and redraws it from stored progress and claim flags, which the progress manager
 * changes when a milestone is claimed. The button's stored badge is cleared during refresh, and
 * the caller's action runs at closing, so the caller reads the cleared value.
 */
#include "game/collection_event/collection/collection_popups.h"

#include "game/collection_event/collection/collection_animations.h"
#include "game/collection_event/collection/collection_progress_manager.h"
#include "game/collection_event/collection/collection_tab.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/rewards/track/reward_track_tutorial.h"
#include "game/home/rewards/track/reward_track_view.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<CollectionPopup, CollectionProgressPopup, CollectionProgressWithEpicCatPopup> Types;

using Prefs = PlayerPrefsManager;

} // namespace

void CollectionPopupView::Describe(Fields& fields) {
    fields("bg", bg);
    fields("topUIHubImage", topUIHubImage);
    fields("lowerUIHubImage", lowerUIHubImage);
    fields("counterIcon", counterIcon);
    fields("catFoundText", catFoundText);
    fields("tabs", tabs);
    fields("closeButton", closeButton);
}

void CollectionAlbum::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("CloseButtonClicked", Bind(&CollectionAlbum::CloseSelf));
}

// The close button is wired by name through its handler, the tabs by listeners here. Each listener
// keeps its own copy of the tab's Ref, because the loop variable only refers into the list.
void CollectionAlbum::Initialize() {
    _animations = {New<CollectionPopupOpeningAnimation>(GetNode()), New<CollectionPopupClosingAnimation>()};
    for (const Ref<CollectionTab>& tab : _view.tabs)
        tab->button->AddListener(Bind([this, tab] { TabClicked(*tab); }));
}

// A page is filled while it is in the scene, so that its cells can wait for pictures that are still on their way.
void CollectionAlbum::Open() {
    SetActive(true);
    Popup::Open();
}

void CollectionAlbum::Refresh() {
    _view.bg->SetColor(BackgroundTint(White));
    // Badges come before the selection below: selecting a tab hides its badge, and this loop would
    // light it again if it ran afterwards.
    for (const Ref<CollectionTab>& tab : _view.tabs)
        tab->Refresh(std::ranges::any_of(GetCollectionCats(tab->kind),
                                         [this](const CollectionCat& cat) { return LightsTabBadge(cat); }));
    SelectTab(SectionManager::IsInLegendarySection() ? CatKind::Legendary : CatKind::Normal);
    // Opening the album is enough to clear the button's badge. The badges of single cats are left
    // as they are here.
    Prefs::SetCollectionButtonIndicator(0);
}

void CollectionAlbum::Close() {
    _properties.collectionButtonIndicatorStatusAction();
    Popup::Close();
}

void CollectionAlbum::SetButtonsInteractable(bool interactable) {
    _view.closeButton->interactable = interactable;
    for (const Ref<CollectionTab>& tab : _view.tabs)
        tab->button->interactable = interactable;
}

void CollectionAlbum::TabClicked(CollectionTab& tab) {
    // A refused tap leaves the open page as it was. The toast goes under the popup's parent,
    // beside the album and not inside it.
    if (const std::optional<std::string> refusal = tab.Refusal())
        Service<ToastMessageController>().ShowToastMessage(GetNode().Parent(), *refusal, nullptr,
                                                           ToastMessageTargetDirection::UP);
    else
        SelectTab(tab.kind);
}

// Goes through all the tabs so that the old page closes in the same pass that opens the new one.
// If the template has no tab of this kind, every page is closed and the hub keeps its last look,
// yet the counter below still changes.
void CollectionAlbum::SelectTab(CatKind kind) {
    for (const Ref<CollectionTab>& tab : _view.tabs) {
        if (tab->kind != kind) {
            tab->Deselect();
            continue;
        }
        tab->Select(GetNode().Parent());
        _view.topUIHubImage->SetColor(tab->topHubColor);
        _view.lowerUIHubImage->sprite = tab->lowerHubSprite;
        _view.counterIcon->sprite = tab->counterIcon;
    }
    // With 3 cats owned out of 12 of this kind, the text reads "3/12".
    _view.catFoundText->SetText(Format("{}/{}", CountOwnedCats(kind), GetCollectionCats(kind).size()));
}

void CollectionAlbumWithTrack::Describe(Fields& fields) {
    CollectionAlbum::Describe(fields);
    fields("rewardTrack", _rewardTrack);
    fields("trackTutorial", _trackTutorial);
}

void CollectionAlbumWithTrack::Initialize() {
    CollectionAlbum::Initialize();
    _rewardTrack->onClaim = Bind(&CollectionAlbumWithTrack::RewardClaimAction);
}

void CollectionAlbumWithTrack::Refresh() {
    CollectionAlbum::Refresh();
    SetCollectionRewardItems();
}

// Waits for the opening animation, so that the tutorial points at a track that has come to rest.
void CollectionAlbumWithTrack::OnOpeningAnimationComplete() {
    _trackTutorial->ShowOnce(Prefs::CollectionTutorial, _rewardTrack->GetNode());
}

void CollectionAlbumWithTrack::SetCollectionRewardItems() {
    // The claim check is passed as a function and the track is read afresh, so the same call
    // serves the first drawing, a replaced track and a reset.
    _rewardTrack->Show({CollectionProgressManager::GetRewardTrack(), Prefs::GetCollectionRewardProgress(),
                        Prefs::IsUserClaimedCollectionReward});
}

void CollectionAlbumWithTrack::RewardClaimAction(int milestone) {
    // A fetch has replaced the track since it was drawn: the marker promised a reward that may no longer be there.
    if (_rewardTrack->ShownTrack() != CollectionProgressManager::GetRewardTrack()) {
        SetCollectionRewardItems();
        return;
    }
    // The claim is stored before its animation starts, so closing the album midway does not lose
    // the reward.
    CollectionProgressManager::ClaimMilestone(milestone);
    _rewardTrack->PlayClaim(milestone, GetNode().Parent());
    // Comes after the claim, since the last claim is what completes the track. The redraw is
    // handed to the reset's animation and not run at once, which would wipe the claimed track from
    // under it.
    if (CollectionProgressManager::ResetTrackIfAllClaimed())
        _rewardTrack->PlayReset(Bind(&CollectionAlbumWithTrack::SetCollectionRewardItems));
}

bool CollectionProgressPopup::LightsTabBadge(const CollectionCat& cat) const {
    return Prefs::IsCatCollectionIndicatorOn(cat.catId);
}

} // namespace lanternook
