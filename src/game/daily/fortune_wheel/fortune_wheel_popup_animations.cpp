/*
 * Moves the popup's parts in and out and runs the shine on the wheel's frame. In each animation
 * `Prepare` sets the starting pose and `Animate` builds the timed sequence from it, so `Prepare`
 * has to run first. Opening and closing report their end through `_onComplete`, while the frame's
 * shine loops until it is killed.
 */
#include "game/daily/fortune_wheel/fortune_wheel_popup_animations.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace lanternook {
namespace {

constexpr float Step = 0.25f;
constexpr float WheelScale = 0.95f;
constexpr Vec2 RibbonSize{953, 235};
// Only the width folds, so the ribbon unrolls sideways at its full height.
constexpr Vec2 FoldedRibbonSize{0, RibbonSize.y};
/// The rays behind the wheel are only a haze.
constexpr float GlowAlpha = 74.f / 255;

void SetStartAlphas(const FortuneWheelPopupView& view) {
    view.spinButtonCanvasGroup->SetAlpha(1);
    view.ribbonCanvasGroup->SetAlpha(1);
    view.glowImage->SetAlpha(GlowAlpha);
}

} // namespace

void FortuneWheelPopupOpeningAnimation::Prepare() {
    _view.fortuneWheel->GetNode().SetScale(0);
    for (const Ref<Node>& node : {_view.closeButton, _view.spinButton, _view.dots, _view.notificationHolder})
        node->SetScale(0);
    _view.ribbon->SetSizeDelta(FoldedRibbonSize);
    _view.ribbonText->SetAlpha(0);
    SetStartAlphas(_view);
}

// Inserted times count from the start of the sequence, so the last tweens begin at 0.2 and the
// whole opening takes 0.45 seconds.
void FortuneWheelPopupOpeningAnimation::Animate() {
    Sequence(_view.fortuneWheel)
        .Append(_view.fortuneWheel->GetNode().ScaleTo(WheelScale, Step).Ease(Ease::OutBack))
        .Join(_view.closeButton->ScaleTo(1, Step).Ease(Ease::OutBack))
        .Insert(0.1f, _view.notificationHolder->ScaleTo(1, Step).Ease(Ease::OutBack))
        .Insert(0.1f, _view.ribbon->SizeTo(RibbonSize, Step).Ease(Ease::OutBack))
        .Insert(0.2f, _view.spinButton->ScaleTo(1, Step).Ease(Ease::OutBack))
        .Insert(0.2f, _view.dots->ScaleTo(1, Step).Ease(Ease::OutBack))
        .Insert(0.2f, _view.ribbonText->FadeTo(1, Step))
        .Then(_onComplete);
}

// The ribbon, dots and spin button are not placed here; they shrink from the size they have.
void FortuneWheelPopupClosingAnimation::Prepare() {
    _view.fortuneWheel->GetNode().SetScale(WheelScale);
    _view.closeButton->SetScale(1);
    SetStartAlphas(_view);
}

// The wheel leaves last, from 0.2 to 0.45, and the short wait brings the completion to half a
// second.
void FortuneWheelPopupClosingAnimation::Animate() {
    Sequence(_view.fortuneWheel)
        .Append(_view.spinButton->ScaleTo(0, Step).Ease(Ease::InBack))
        .Join(_view.dots->ScaleTo(0, Step).Ease(Ease::InBack))
        .Join(_view.ribbonText->FadeTo(0, Step))
        .Join(_view.closeButton->ScaleTo(0, Step).Ease(Ease::InBack))
        .Insert(0.1f, _view.ribbon->SizeTo(FoldedRibbonSize, Step).Ease(Ease::InBack))
        .Insert(0.1f, _view.notificationHolder->ScaleTo(0, Step).Ease(Ease::InBack))
        .Insert(0.2f, _view.fortuneWheel->GetNode().ScaleTo(0, Step).Ease(Ease::InBack))
        .Wait(0.05f)
        .Then(_onComplete);
}

// Ends a loop that is still running, so that two never drive the same shine.
void FortuneWheelFrameGlowAnimation::Prepare() {
    KillSequence();
    _shine->location = 0;
}

// The rest is drawn once per call, so each round of this loop waits equally long. The closing wait
// of one second gives the shine time to finish before the next rest.
void FortuneWheelFrameGlowAnimation::Animate() {
    const auto rest = static_cast<float>(Random::Shared().Int(3, 6));
    _sequence = Sequence(_shine).Wait(rest).Then(Bind(&FortuneWheelFrameGlowAnimation::Shine)).Wait(1).Loop();
}

// A hidden frame skips its shine, but the loop keeps running and tries again next round.
void FortuneWheelFrameGlowAnimation::Shine() {
    if (_shine->GetNode().IsActiveInHierarchy())
        _shine->Play(1);
}

} // namespace lanternook
