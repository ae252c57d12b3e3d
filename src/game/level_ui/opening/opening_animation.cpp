/*
 * Builds the two ways a level can open from steps that derived openings prepare and then append to
 * a sequence. In the zoom opening, the picture grows from its minimum scale while the counter and
 * the rocket button wait off screen. In the countdown opening, the HUD is put straight in place
 * and the picture fades in behind the panel. The constructor's off-screen positions are the
 * starting point for both, so a Prepare step has to run before the matching Append step.
 * Completion is reported through `_onComplete` as the last step.
 */
#include "game/level_ui/opening/opening_animation.h"

#include "engine/world/sprite_renderer.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/level_ui/hud/hud_layout.h"
#include "game/level_ui/opening/daily_level_start_panel.h"
#include "game/level_ui/opening/level_start_zoom_interruption.h"
#include "game/level_ui/widgets/rewarded_video_button.h"
#include "game/levels/model/level_info.h"

namespace lanternook {
namespace {

constexpr float FadeDuration = 0.25f;

float GoalTextY() {
    return NotchUtils::IsNotchAvailable() ? 5 : -80;
}

/// Limits that contradict each other give the smaller zoom.
float StartZoom() {
    // A factor of 150 asks for 1.5. With a minimum of 2 and a maximum of 1.8, the inner call gives
    // 2 and the outer one 1.8; std::clamp would be undefined for such limits.
    const float wanted = static_cast<float>(Remote().LevelStartZoomFactor) / 100;
    return std::min(std::max(wanted, LevelBackgroundUtils::GetMinZoomRatio()), LevelBackgroundUtils::GetMaxZoomRatio());
}

} // namespace

OpeningAnimation::OpeningAnimation(Ref<GameUIMonoProperties> ui) : HudAnimation(std::move(ui)) {
    // The offset is added to the resting height, so the later move to GoalTextY() covers exactly
    // that offset, with or without a notch.
    _ui->inGameCatGoalTextHolderTransform->SetAnchoredY(GoalTextY() + Constants::UIBUTTON_ANIM_START_TOP_OFFSET);
    _ui->inGameRocketButton->GetNode().SetAnchoredX(SideButton::AwayX);
    _ui->inGameRewardedButtonObject->GetNode().SetAnchoredX(SideButton::AwayX);
}

void OpeningAnimation::PreparePicture() const {
    _ui->SetInGameButtonsInteractable(false);
    _ui->levelBackground->SetLocalPosition({});
    _ui->levelBackground->SetScale(ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMinZoomRatio()));
}

void OpeningAnimation::PrepareZoom() const {
    // The flag outlives any one animation, so an interruption left from an earlier level would
    // hold this zoom still from its first step.
    LevelStartZoomInterruption::Reset();
    PreparePicture();
    _ui->dailyInGameButtonHolder->Hide();
    _ui->SetCountersOrder(HudOrder::Resting);
}

void OpeningAnimation::AppendZoom(Sequence& sequence, float extraZoom) {
    const bool isTutorialDone = PlayerPrefsManager::IsTutorialDone();
    // The extra zoom is added after the limits have been applied, so it is not held within them.
    const float zoom = ZorlaUtils::ForOrientation(StartZoom() + extraZoom);
    // The counter waits for the zoom's full duration, 0.5 or 1 second, even when the player has
    // taken the zoom over.
    sequence.Append(CreateInterruptibleZoomTween(zoom, isTutorialDone ? 0.5f : 1))
        .Append(_ui->inGameCatGoalTextHolderTransform->AnchoredMoveYTo(GoalTextY(), 0.25f).Ease(Ease::OutBack));
    // Join ties the slide to the counter's move, so it has to follow that Append directly. Until
    // the tutorial is done the rocket button stays where the constructor put it.
    if (isTutorialDone)
        sequence.Join(SideButton::SlideIn(_ui->inGameRocketButton->GetNode()));
    sequence.Then(_ui->Bind(&GameUIMonoProperties::SetInGameButtonsInteractable, true)).Then(_onComplete);
}

Tween OpeningAnimation::CreateInterruptibleZoomTween(float targetScale, float duration) const {
    Node& picture = *_ui->levelBackground;
    return Tween::Value(picture.Bind([&picture] { return picture.Scale().x; }), targetScale, duration,
                        picture.Bind([&picture](float scale) {
                            // Tested at each step, not once at the start, so an interruption
                            // midway leaves the scale to the player from the next step on.
                            if (!LevelStartZoomInterruption::IsInterrupted())
                                picture.SetScale(scale);
                        }));
}

void OpeningAnimation::PrepareCountdown(float backgroundAlpha) const {
    PreparePicture();
    _ui->levelInfo->spriteRenderer->SetAlpha(0);
    CatsAlphaAnimation(0);

    // Nothing slides in on this path, so the constructor's off-screen positions are undone here at
    // once.
    _ui->inGameCatGoalTextHolderTransform->SetAnchoredY(GoalTextY());
    if (PlayerPrefsManager::IsTutorialDone())
        _ui->inGameRocketButton->GetNode().SetAnchoredX(SideButton::X);
    _ui->dailyInGameButtonHolder->Show();
    _ui->SetCountersOrder(HudOrder::Lifted);
    _ui->dailyLevelStartPanel->Clear(backgroundAlpha);
}

Sequence& OpeningAnimation::AppendPictureFadeIn(Sequence& sequence) const {
    sequence.Append(_ui->levelInfo->spriteRenderer->FadeTo(1, FadeDuration));
    // Has to come after the Append, since the cats' fades join the last step and so run together
    // with the picture's.
    CatsAlphaAnimation(sequence, 1);
    return sequence;
}

void OpeningAnimation::CatsAlphaAnimation(float alpha) const {
    // Cats that are no longer hiding keep the alpha they have, here and in the fade below.
    for (const Ref<Cat>& cat : _ui->levelInfo->catDict)
        if (cat->IsHiding())
            cat->catSpriteRenderer->SetAlpha(alpha);
}

void OpeningAnimation::CatsAlphaAnimation(Sequence& sequence, float alpha) const {
    for (const Ref<Cat>& cat : _ui->levelInfo->catDict)
        if (cat->IsHiding())
            sequence.Join(cat->catSpriteRenderer->FadeTo(alpha, FadeDuration));
}

void CountdownOpeningAnimation::Prepare() {
    PrepareCountdown(_backgroundAlpha);
    _ui->dailyLevelStartPanel->SetActive(true);
}

void CountdownOpeningAnimation::Animate() {
    Sequence sequence(_ui);
    AppendPictureFadeIn(sequence).Then(_onComplete);
}

} // namespace lanternook
