/*
 * Shows a gift box that opens on its rewards, lets them float, and plays a claim clip when the
 * popup closes. Refresh packs the box, which also settles which pair of clips fits, so it has to
 * come before the opening animation starts the box. From there the box's animator clips set the
 * pace: they call back by handler name for the sound and the floating. The floating never ends by
 * itself, so both packing and claiming stop it.
 */
#include "game/home/rewards/popups/gift_box_reward_claim_popup.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/popups/popup_animations.h"

namespace lanternook {
namespace {

const ComponentTypes<GiftBoxController, GiftBoxRewardClaimPopup> Types;

class GiftBoxAnimation : public ViewAnimation {
public:
    GiftBoxAnimation(Ref<Node> popup, GiftBoxRewardClaimPopupView parts)
        : ViewAnimation(std::move(popup)), _parts(std::move(parts)) {}

protected:
    GiftBoxRewardClaimPopupView _parts;
};

class GiftBoxRewardClaimPopupOpeningAnimation final : public GiftBoxAnimation {
public:
    using GiftBoxAnimation::GiftBoxAnimation;

    void Prepare() override {
        _parts.Clear();
        // The closing fades this image to nothing, so its faint resting alpha is put back before
        // each opening. Clear does not touch it.
        _parts.sunflowerImage->SetAlpha(74 / 255.0f);
        // The box stays hidden while the background darkens; PlayOpening switches it on just
        // before its clip starts.
        _parts.giftBoxController->SetActive(false);
        _view->Show();
    }

    void Animate() override {
        Sequence(_view)
            .Append(_parts.background->FadeTo(RewardStage::BackgroundAlpha, 0.25f))
            .Then(_parts.giftBoxController->Bind(&GiftBoxController::PlayOpening))
            .Append(_parts.sunflower->ScaleTo(1, 0.25f).Ease(Ease::OutBack))
            .Join(_parts.headerText->FadeTo(1, 0.25f))
            .Insert(2.1f, _parts.tapToClaimText->FadeTo(1, 0.25f))
            .Then(_onComplete);
    }
};

class GiftBoxRewardClaimPopupClosingAnimation final : public GiftBoxAnimation {
public:
    using GiftBoxAnimation::GiftBoxAnimation;

    void Animate() override {
        // The claim clip runs alongside the sequence, and the wait below gives it time before the
        // header and background fade.
        _parts.giftBoxController->PlayClaim();
        Sequence(_view)
            .Append(_parts.sunflowerImage->FadeTo(0, 0.25f))
            .Wait(0.75f)
            .Append(_parts.headerText->FadeTo(0, 0.25f))
            .Join(_parts.tapToClaimText->FadeTo(0, 0.25f))
            .Join(_parts.background->FadeTo(0, 0.25f))
            .Then(_onComplete);
    }
};

} // namespace

void GiftBoxController::InitializeRewardItems(const Rewards& rewards) {
    // With three slots, three filled ones select the full clips and two select the clips for two
    // items. PlayOpening and PlayClaim both read this flag, so they stay a matching pair.
    _isFull = FillRewardItems(_giftBoxRewardItems, rewards).size() == _giftBoxRewardItems.size();
    // The tweens have to go before the icons are put back, or a loop left from an earlier showing
    // would move them off their places again.
    KillFloatAnimation();
    for (const Ref<GiftBoxRewardItem>& item : _giftBoxRewardItems)
        item->rewardIconRectTransform->SetLocalPosition({});
}

void GiftBoxController::PlayOpening() {
    SetActive(true);
    _giftBoxAnimator->Play(_isFull ? "GiftBoxOpeningAnimation" : "GiftBoxOpeningAnimationWithTwoItem");
}

void GiftBoxController::PlayClaim() {
    KillFloatAnimation();
    _giftBoxAnimator->Play(_isFull ? "GiftBoxRewardClaim" : "GiftBoxRewardClaimWithTwoItem");
}

// Each icon rises 30 units in a second and sinks back, over and over. Every second one starts half
// a second late, so of three the middle one moves out of step. The target is absolute, which
// relies on the icons having been reset to zero.
void GiftBoxController::FloatAnimation() {
    bool isOffBeat = false;
    for (const Ref<GiftBoxRewardItem>& item : _giftBoxRewardItems) {
        item->rewardIconRectTransform->LocalMoveTo({0, 30}, 1)
            .Ease(Ease::InOutSine)
            .Delay(isOffBeat ? 0.5f : 0)
            .Loop(Forever, LoopType::Yoyo);
        isOffBeat = !isOffBeat;
    }
}

void GiftBoxController::KillFloatAnimation() {
    for (const Ref<GiftBoxRewardItem>& item : _giftBoxRewardItems)
        KillTweens(item->rewardIconRectTransform);
}

void GiftBoxController::Describe(Fields& fields) {
    fields("giftBoxAnimator", _giftBoxAnimator);
    fields("giftBoxRewardItems", _giftBoxRewardItems);
    // The clips reach these two by name, so the strings have to match the events in them.
    fields.Handle("FloatAnimation", Bind(&GiftBoxController::FloatAnimation));
    fields.Handle("RewardAppearSound", Playing(SoundType::FW_REWARD_CLAIM));
}

void GiftBoxRewardClaimPopupView::Describe(Fields& fields) {
    RewardStage::Describe(fields);
    fields("giftBoxController", giftBoxController);
    fields("sunflowerImage", sunflowerImage);
}

void GiftBoxRewardClaimPopup::Initialize() {
    // These need only the node and the view, nothing from the properties, so Refresh has no cause
    // to rebuild them.
    _animations = {New<GiftBoxRewardClaimPopupOpeningAnimation>(GetNode(), _view),
                   New<GiftBoxRewardClaimPopupClosingAnimation>(GetNode(), _view)};
}

void GiftBoxRewardClaimPopup::Refresh() {
    PlaySound(SoundType::SUBSCRIPTION_POPUP_OPEN);
    _view.giftBoxController->InitializeRewardItems(_properties.rewardInfo);
}

void GiftBoxRewardClaimPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("CloseButtonClicked", Bind(&GiftBoxRewardClaimPopup::CloseSelf));
}

} // namespace lanternook
