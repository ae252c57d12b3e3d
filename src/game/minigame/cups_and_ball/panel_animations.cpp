/*
 * Builds the panel's animations as sequences that the caller can extend with its own steps. Each
 * function first puts its widgets into their starting state, so the same widgets can be animated
 * again in a later turn, and then returns the timeline. The functions keep no state and decide
 * nothing about the game. Buttons are locked as they leave and unlocked by a step at the end of
 * the sequence that brings them in.
 */
#include "game/minigame/cups_and_ball/panel_animations.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/constants.h"
#include "game/foundation/util/geometry.h"

namespace lanternook {
namespace {

using Panel = CupsAndBallPanelUIProperties;

constexpr Vec2 RibbonSize{902, 235};

Action Unlocking(Ref<ZorlaButton> button) {
    // Used as a late step of a sequence, so a button takes no press while it is still appearing.
    // The action holds its own reference to the button.
    return Unbound([button = std::move(button)] { button->interactable = true; });
}

void OnCatCollected() {
    PlaySound(SoundType::ITEM_COLLECT);
    Haptics().RewardButtonHaptic();
}

} // namespace

void CupsAndBallPanelUIProperties::Describe(Fields& fields) {
    fields("controls", controls);
    fields("background", background);
    fields("topBar", topBar);
    fields("tutorialFadePanel", tutorialFadePanel);
    fields("tutorialBalloon", tutorialBalloon);
    fields("tutorialTapToContinueText", tutorialTapToContinueText);
    fields("tutorialTapToContinueButton", tutorialTapToContinueButton);
    fields("stageRibbon", stageRibbon);
    fields("stageRibbonText", stageRibbonText);
    fields("stageRibbonParticles", stageRibbonParticles);
    fields("rewardTrack", rewardTrack);
    fields("catGainParent", catGainParent);
    fields("catGain", catGain);
    fields("lifeHolder", lifeHolder);
    fields("lifeLossMark", lifeLossMark);
    fields("lifeHolderText", lifeHolderText);
    fields("stageProgressText", stageProgressText);
    fields("progressText", progressText);
    fields("tapToBoxText", tapToBoxText);
    fields("cupsSettingsButton", settingsButton);
    fields("shuffleButton", shuffleButton);
    fields("giveUpButton", giveUpButton);
    fields("watchButton", watchButton);
}

Sequence CupsAndBallPanelOpeningAnimation(const Panel& ui) {
    // Placed at its starting offset before the sequence is built, so the bar is not seen at rest
    // first.
    ui.topBar->SetAnchoredY(Constants::UIBUTTON_ANIM_START_TOP_OFFSET);
    return Sequence(ui.topBar).Append(ui.topBar->AnchoredMoveYTo(0, 0.25f).Ease(Ease::OutBack));
}

Sequence CupsAndBallPanelClosingAnimation(const Panel& ui) {
    // Locks the controls for good: nothing unlocks them, as the panel is removed after this.
    ui.controls->interactable = false;
    return Sequence(ui.topBar)
        .Append(ui.topBar->AnchoredMoveYTo(Constants::UIBUTTON_ANIM_START_TOP_OFFSET, 0.25f).Ease(Ease::InBack))
        .Wait(0.1f);
}

Sequence CupsAndBallBoxTutorial(const Panel& ui) {
    return Sequence(ui.tutorialFadePanel)
        .Wait(0.5f)
        .Append(ui.tutorialTapToContinueText->FadeTo(1, 0.25f))
        .Wait(0.25f)
        .Then(Unlocking(ui.tutorialTapToContinueButton));
}

Sequence CupsAndBallRewardTutorial(const Panel& ui) {
    // Each call moves its node in front of the ones before. The track ends up above the fade,
    // where it can be seen, and the button above both, where it catches the tap.
    ui.tutorialFadePanel->GetNode().SetAsLastSibling();
    ui.rewardTrack->GetNode().SetAsLastSibling();
    ui.tutorialTapToContinueButton->GetNode().SetAsLastSibling();
    ui.tutorialTapToContinueButton->interactable = false;
    Node& balloon = ui.tutorialBalloon->GetNode();
    ui.tutorialBalloon->SetAlpha(0);
    // The balloon starts narrow and stretches to full width while it fades in; its height is kept.
    balloon.SetWidth(440);
    balloon.Show();
    return Sequence(balloon)
        .Append(ui.tutorialBalloon->FadeTo(1, 0.15f))
        .Join(balloon.SizeTo({1228, balloon.SizeDelta().y}, 0.25f).Ease(Ease::OutBack))
        .Then(Unlocking(ui.tutorialTapToContinueButton));
}

Sequence CupsAndBallIntroductionTutorialClosingAnimation(const Panel& ui) {
    // Locked at once, so a further tap during the fade cannot start the closing again.
    ui.tutorialTapToContinueButton->interactable = false;
    ui.tutorialBalloon->SetActive(false);
    return Sequence(ui.tutorialFadePanel)
        .Append(ui.tutorialFadePanel->FadeTo(0, 0.25f))
        .Join(ui.tutorialTapToContinueText->FadeTo(0, 0.25f))
        .Wait(0.25f)
        .Hide(ui.tutorialFadePanel->GetNode())
        .Hide(ui.tutorialTapToContinueButton->GetNode());
}

Sequence CupsAndBallProgressAnimation(const Panel& ui, int progress, const Action& onArrival) {
    Node& mark = ui.catGain->GetNode();
    const Vec2 from{Random::Shared().Float(170, 200), Random::Shared().Float(-185, -155)};
    // From (180, -170) the control point is (90, 30) and the end is the local origin, so the mark
    // rises in an arc before it lands.
    const auto path = AnimationCurvePointGenerator::GetQuadraticBezierPoints(from, {from.x / 2, from.y + 200}, {});
    ui.catGain->SetAlpha(0);
    mark.SetLocalPosition(from);
    mark.SetRotation(0);
    mark.Show();
    // The mark pulses from 0.1 to 0.6 seconds and flies from 0.6 to 0.85, fading over the last
    // tenth so that it vanishes as it lands. Only then does the caller's action run, so the number
    // changes on arrival, before the track's fill grows.
    return Sequence(mark)
        .Insert(0.1f, mark.PunchScale(0.25f, 0.5f))
        .Join(ui.catGain->FadeTo(1, 0.15f))
        .Insert(0.6f, mark.FollowLocalPath(path, 0.25f).Ease(Ease::InOutQuad))
        .Join(mark.RotateTo(18.68f, 0.25f))
        .Insert(0.75f, ui.catGain->FadeTo(0, 0.1f))
        .Then(&OnCatCollected)
        .Hide(mark)
        .Then(onArrival)
        .Append(ui.catGainParent->PunchScale(0.25f, 0.25f))
        .Append(ui.catGainParent->ScaleTo(1, 0.05f))
        .Append(ui.rewardTrack->Fill().SizeTo(ui.rewardTrack->FillSizeAt(progress), 0.25f));
}

Sequence CupsAndBallRibbonAnimation(const Panel& ui, int progress) {
    Node& ribbon = *ui.stageRibbon;
    ribbon.SetWidth(0);
    ui.stageRibbonText->SetAlpha(0);
    ui.stageRibbonText->SetText(Format("{} {}", Localization::Get("stageKey"), progress));
    // The ribbon opens from 0.5 to 0.75 seconds, and its text is fully visible at 0.9. After the
    // wait the text fades from 1.75 to 2.0, and the ribbon starts to shrink at 1.9, so the two
    // overlap by a tenth of a second.
    return Sequence(ribbon)
        .Wait(0.5f)
        .Show(ribbon)
        .Show(ui.stageRibbonParticles)
        .Append(ribbon.SizeTo(RibbonSize, 0.25f).Ease(Ease::OutBack))
        .Insert(0.65f, ui.stageRibbonText->FadeTo(1, 0.25f))
        .Wait(0.85f)
        .Hide(ui.stageRibbonParticles)
        .Append(ui.stageRibbonText->FadeTo(0, 0.25f))
        .Insert(1.9f, ribbon.SizeTo({0, RibbonSize.y}, 0.25f).Ease(Ease::InBack))
        .Hide(ribbon);
}

Sequence CupsAndBallWrongBoxLifeHolderUIAnimation(const Panel& ui) {
    Node& mark = ui.lifeLossMark->GetNode();
    // The previous lost life left the mark higher up, so its place and its alpha are both set back
    // before it is shown.
    ui.lifeLossMark->SetAlpha(0);
    mark.SetLocalPosition({57, 61});
    mark.Show();
    return Sequence(mark)
        .Append(ui.lifeLossMark->FadeTo(1, 0.25f))
        .Join(mark.PunchScale(0.5f, 0.25f, {.vibrato = 10}))
        .Append(mark.LocalMoveYTo(120, 0.25f))
        .Hide(mark);
}

Sequence PopButtonIn(ZorlaButton& button, float delay) {
    Node& node = button.GetNode();
    // At scale zero the button is active but cannot be seen during the delay. With a delay of 1.75
    // seconds it is full size, and can be pressed, at 2.0.
    node.SetScale(0);
    node.Show();
    return Sequence(node).Insert(delay, node.ScaleTo(1, 0.25f).Ease(Ease::OutBack)).Then(Unlocking(button));
}

Sequence PopButtonOut(ZorlaButton& button) {
    Node& node = button.GetNode();
    // A pop-in that is still running would go on growing the button and unlock it at its end, so
    // it is stopped before the button is locked. The scale is then set to 1, as the pop-in may
    // have been cut off halfway.
    KillTweens(node);
    button.interactable = false;
    node.SetScale(1);
    return Sequence(node).Append(node.ScaleTo(0, 0.25f).Ease(Ease::InBack)).Hide(node);
}

} // namespace lanternook
