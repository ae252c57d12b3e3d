/*
 * Shows the reward of a won daily level, offers it again for a video and updates the buttons
 * behind it after closing. Refresh fills the view and sets the two animations, where Prepare of
 * the opening hides what Animate then fades in. A plain close grants nothing, as the first reward
 * was handled when the level was completed. The second is granted in OnVideoPaid alone.
 */
#include "game/daily/daily_game/popups/daily_reward_claim_popup.h"

#include "engine/ui/canvas.h"
#include "game/daily/daily_game/daily_button.h"
#include "game/daily/daily_task/daily_task_button.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/rewards/popups/reward_claim_popup.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/views/reward_properties.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<DailyRewardClaimPopup> Types;

/// The day's reward keeps its amount in sight a little longer on its way.
constexpr float AmountFade = 0.25f;

/// The stage is dark from the start, since the screens change behind it. The reward then fades in where it stands.
class DailyRewardPopupOpeningAnimation final : public IAnimation {
public:
    DailyRewardPopupOpeningAnimation(Ref<Node> popup, RewardClaimPopupView view, RewardType rewardType)
        : _popup(std::move(popup)), _view(std::move(view)), _rewardType(rewardType) {}

    void Prepare() override {
        const RewardItem& item = *_view.rewardItem;
        const RewardProperties& look = RewardLook(_rewardType);
        // Clears the view before the single values below are set, so that they are not overwritten
        // by it.
        _view.ClearAround();
        _view.background->SetAlpha(RewardStage::BackgroundAlpha);
        item.rewardAmountText->SetAlpha(0);
        item.rewardImage->SetAlpha(0);
        item.rewardParticle->Hide();
        item.rewardIconRectTransform->SetScale(1);
        // Size and position depend on the reward type, so they are set anew for each reward along
        // with the scale.
        item.rewardIconRectTransform->SetSizeDelta(look.panelRewardSize);
        item.rewardIconRectTransform->SetLocalPosition(look.panelRewardPosition);
        // Shown last, when the starting state is complete. Shown earlier, the popup could appear
        // for a moment with its reward at full alpha.
        _popup->Show();
    }

    void Animate() override {
        // The image and the sunflower run from 0.1 to 0.35 seconds, the amount, the texts and the
        // video button from 0.25 to 0.5. The two groups overlap by 0.1 seconds, and _onComplete
        // follows the later one.
        Sequence(_popup)
            .Insert(0.1f, _view.rewardItem->rewardImage->FadeTo(1, 0.25f))
            .Insert(0.1f, _view.sunflower->ScaleTo(1, 0.25f).Ease(Ease::OutBack))
            .Insert(0.25f, _view.rewardItem->rewardAmountText->FadeTo(1, 0.25f))
            .Insert(0.25f, _view.rewardedVideoButtonCanvasGroup->FadeTo(1, 0.25f))
            .Insert(0.25f, _view.headerText->FadeTo(1, 0.25f))
            .Insert(0.25f, _view.tapToClaimText->FadeTo(1, 0.25f))
            .Then(_onComplete)
            .Show(_view.rewardShine);
    }

private:
    Ref<Node> _popup;
    RewardClaimPopupView _view;
    RewardType _rewardType;
};

} // namespace

void DailyRewardClaimPopup::Refresh() {
    _view.ShowReward(_properties.rewardInfo, Remote().DailyRewardClaimX2);
    // The opening comes first and the closing second. The closing gets the button that the icon
    // flies to.
    _animations = {New<DailyRewardPopupOpeningAnimation>(GetNode(), _view, _properties.rewardInfo.rewardType),
                   New<RewardClaimPopupClosingAnimation>(_view, _properties.nextLevelButtonRectTransform, AmountFade)};
}

void DailyRewardClaimPopup::OnClosingAnimationComplete() {
    // The button is initialized before its completion step, so that the step starts from a freshly
    // set up button. All this waits for the closing, since the popup covers the screen until then.
    _properties.dailyButton->Initialize();
    _properties.dailyButton->DailyLevelCompleteAction();
    _properties.dailyTaskButton->DailyLevelCompleteAction();
}

void DailyRewardClaimPopup::RewardedVideoClaimButtonClicked() {
    // Nothing is granted at the click. The reward depends on the callback, so a video that does
    // not pay leaves the popup as it is.
    Service<AdManager>().ShowRewardedVideo(Bind(&DailyRewardClaimPopup::OnVideoPaid),
                                           RewardVideoSourceType::DAILY_REWARD);
}

void DailyRewardClaimPopup::OnVideoPaid() {
    RewardController::RewardIncreaseSystem(_properties.rewardInfo, RewardResource::DAILYEND_RWD);
    // The popup may have been closed by the time the video pays. The reward is granted either way,
    // and only the closing depends on this check.
    if (IsOpen())
        CloseSelf();
}

void DailyRewardClaimPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("CloseButtonClicked", Bind(&DailyRewardClaimPopup::CloseSelf));
    fields.Handle("RewardedVideoClaimButtonClicked", Bind(&DailyRewardClaimPopup::RewardedVideoClaimButtonClicked));
}

} // namespace lanternook
