/*
 * Presents one reward by flying its icon from the progress bar to the middle of the screen, and on
 * closing onward to a button. Refresh fills in the view and builds both animations from the
 * current properties. Closing by a tap grants nothing, as the reward is already in stock; only a
 * paid video adds to it, and then closes the popup by the same route.
 */
#include "game/home/rewards/popups/reward_claim_popup.h"

#include "engine/ui/canvas.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/views/reward_flights.h"
#include "game/home/rewards/views/reward_properties.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<RewardClaimPopup> Types;

/// Lifts the reward out of the bar into the middle of the screen, which darkens around it.
class RewardClaimPopupOpeningAnimation final : public IAnimation {
public:
    RewardClaimPopupOpeningAnimation(Ref<Node> popup, RewardClaimPopupView view, RewardClaimPopupProperties properties)
        : _popup(std::move(popup)), _view(std::move(view)), _properties(std::move(properties)) {}

    void Prepare() override {
        const RewardItem& item = *_view.rewardItem;
        _view.ClearAround();
        item.rewardAmountText->SetAlpha(0);
        item.rewardImage->SetAlpha(1);
        item.rewardParticle->Hide();
        // The closing flight shrinks the icon, so full scale is restored before it takes on the
        // size and position of the reward in the bar. All this precedes Show, so the popup first
        // appears with the icon lying over the bar's own reward.
        item.rewardIconRectTransform->SetScale(1);
        item.rewardIconRectTransform->SetSizeDelta(_properties.progressBarRewardRectTransform->Size());
        item.rewardIconRectTransform->SetPosition(_properties.progressBarRewardRectTransform->Position());
        _popup->Show();
    }

    void Animate() override {
        const RewardProperties& look = RewardLook(_properties.rewardInfo.rewardType);
        Node& icon = *_view.rewardItem->rewardIconRectTransform;
        // While the icon flies, the bar's own reward is hidden so that the player does not see it
        // twice. The sequence brings it back just before it reports that the opening is complete.
        ShowBarObjects(false);
        Sequence(_popup)
            .Append(icon.LocalMoveTo(look.panelRewardPosition, 0.6f).Ease(Ease::InBack))
            .Show(_view.rewardShine)
            .Insert(0.1f, _view.background->FadeTo(RewardStage::BackgroundAlpha, 0.25f))
            .Insert(0.25f, _view.rewardedVideoButtonCanvasGroup->FadeTo(1, 0.25f))
            .Insert(0.25f, _view.headerText->FadeTo(1, 0.25f))
            .Insert(0.25f, _view.tapToClaimText->FadeTo(1, 0.25f))
            .Insert(0.35f, icon.SizeTo(look.panelRewardSize, 0.5f).Ease(Ease::OutBack))
            .Insert(0.6f, _view.sunflower->ScaleTo(1, 0.1f).Ease(Ease::OutBack))
            .Insert(0.6f, _view.rewardItem->rewardAmountText->FadeTo(1, 0.1f))
            .Then(Bind(&RewardClaimPopupOpeningAnimation::ShowBarObjects, true))
            .Then(_onComplete);
    }

private:
    void ShowBarObjects(bool shown) {
        for (const Ref<Node>& object : {_properties.progressBarRewardObject, _properties.progressBarTickObject})
            if (object)
                object->SetActive(shown);
    }

    Ref<Node> _popup;
    RewardClaimPopupView _view;
    RewardClaimPopupProperties _properties;
};

} // namespace

void RewardClaimPopupClosingAnimation::Animate() {
    // The flight is handed this animation's completion callback, so the closing counts as finished
    // only when the reward has landed. The popup's close action waits for that.
    New<RewardFlightAnimation>(_view.rewardItem, _rewardIconTarget,
                               RewardFlight{.endScale = 0.2f, .amountFade = _amountFade})
        ->Play(_onComplete);
}

void RewardClaimPopup::Refresh() {
    _view.ShowReward(_properties.rewardInfo, IsVideoOffered());
    // The opening animation keeps its own copy of the properties, so both are made anew here; ones
    // from an earlier showing would use the old reward and the old places.
    _animations = {New<RewardClaimPopupOpeningAnimation>(GetNode(), _view, _properties),
                   New<RewardClaimPopupClosingAnimation>(_view, _properties.nextLevelButtonRectTransform)};
}

// A player's very first reward comes with no strings attached.
bool RewardClaimPopup::IsVideoOffered() const {
    // If the first reward comes at level 5, a player at level 6 gets no offer, since 6 < 6 is
    // false, and one at level 7 may. The caller's flag and the remote switch must both be on as
    // well.
    return _properties.isRewardedButtonActive && Remote().RewardClaimX2 &&
           RewardCalculator::GetFirstRewardLevel() + 1 < PlayerPrefsManager::GetLevel();
}

void RewardClaimPopup::RewardedVideoClaimButtonClicked() {
    Service<AdManager>().ShowRewardedVideo(Bind(&RewardClaimPopup::OnVideoPaid), RewardVideoSourceType::LEVEL_REWARD);
}

void RewardClaimPopup::OnVideoPaid() {
    // The second grant does not depend on the popup: a player who closed it in the meantime is
    // still paid. Only the closing is skipped then, so that it does not run twice.
    RewardController::RewardIncreaseSystem(_properties.rewardInfo, RewardResource::LEVELEND_RWD);
    if (IsOpen())
        CloseSelf();
}

void RewardClaimPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("CloseButtonClicked", Bind(&RewardClaimPopup::CloseSelf));
    fields.Handle("RewardedVideoClaimButtonClicked", Bind(&RewardClaimPopup::RewardedVideoClaimButtonClicked));
}

} // namespace lanternook
