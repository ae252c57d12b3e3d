/*
 * Plays the two closing animations of a level: one unrolls a ribbon with text, overlay and
 * particles, the other has no motion and just passes completion on. Both lock the in-game buttons
 * in `Prepare`, and neither unlocks them again.
 */
#include "game/level_ui/hud/level_finish_animation.h"

#include "engine/ui/image.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/events/interface_events.h"

namespace lanternook {
namespace {

// Only the width differs, so the ribbon unrolls sideways at a constant height of 235.
constexpr Vec2 RetractedRibbon{0, 235};
constexpr Vec2 ExtendedRibbon{1106, 235};

} // namespace

void LevelFinishAnimation::Prepare() {
    _ui->SetInGameButtonsInteractable(false);
    _ui->levelFinishRibbonImage->GetNode().SetSizeDelta(RetractedRibbon);
    _ui->levelFinishRibbonTextController->ribbonText->SetAlpha(0);
    _ui->levelFinishOverlayImage->SetAlpha(0);
    _ui->levelFinishRibbonObject->Show();
    Announce<LevelFinishRibbonAppearedEvent>();
}

void LevelFinishAnimation::Animate() {
    Node& ribbon = _ui->levelFinishRibbonImage->GetNode();
    Text& text = *_ui->levelFinishRibbonTextController->ribbonText;
    // Insert times count from the start. The text fades in from 0.15 to 0.40 s, the wait lasts
    // until 1.24 s and the fade out until 1.45 s. The ribbon starts back at 1.35 s, under the
    // fading text, and is hidden at 1.55 s.
    Sequence(Ref(*_ui))
        .Then(Playing(SoundType::TADA))
        .Show(_ui->levelFinishParticleHolder)
        .Append(ribbon.SizeTo(ExtendedRibbon, 0.23f).Ease(Ease::OutSine))
        .Join(_ui->levelFinishOverlayImage->FadeTo(0.85f, 0.046f).Ease(Ease::OutSine))
        .Insert(0.15f, text.FadeTo(1, 0.25f))
        .Wait(0.84f)
        .Append(text.FadeTo(0, 0.21f).Ease(Ease::InCubic))
        .Insert(1.35f, ribbon.SizeTo(RetractedRibbon, 0.2f).Ease(Ease::InQuad))
        .Hide(_ui->levelFinishParticleHolder)
        .Hide(_ui->levelFinishRibbonObject)
        .Then(_onComplete);
}

void LevelEndAnimation::Animate() {
    Sequence(Ref(*_ui)).Then(_onComplete);
}

} // namespace lanternook
