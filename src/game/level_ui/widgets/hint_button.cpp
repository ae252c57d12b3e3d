/*
 * Drives the hint button's badge and its two calls for attention. The badge is worked out from the
 * saved hint count, the saved level and the remote settings whenever it is refreshed. The shine is
 * a routine that replays an effect, while the reminder is a looping tween sequence. Each has its
 * own handle, so one can be stopped without touching the other.
 */
#include "game/level_ui/widgets/hint_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

const ComponentTypes<HintButton> Types;

void HintButton::SetHolderStatus() {
    const bool hasHints = PlayerPrefsManager::GetHintCount() > 0;
    const bool sellsHints = Remote().HintPopupInGameRewardedConfig.HintPopupIsActive;
    // Independent of the three below, of which exactly one is on. With 2 hints it is the count;
    // with none it is the plus if the popup is active, otherwise the ad icon.
    _infiniteHolder->SetActive(PlayerPrefsManager::GetLevel() == 1);
    _countHolder->SetActive(hasHints);
    _plusIconHolder->SetActive(!hasHints && sellsHints);
    _adIconHolder->SetActive(!hasHints && !sellsHints);
    SetCountHolder();
}

void HintButton::SetCountHolder() {
    _countHolderText->SetNumber(PlayerPrefsManager::GetHintCount());
}

void HintButton::SetCanvasOrder(int order) {
    // An order of 0 already overrides. With -1 the override is switched off, and the number stored
    // next to it is meant to have no effect.
    _canvas->overrideOrder = order >= 0;
    _canvas->order = order;
}

void HintButton::HintButtonShineLoop() {
    // Stopping the old routine first keeps a second call from leaving two loops that play the
    // effect out of step.
    _shineRoutine.Stop();
    _shineRoutine = StartRoutine(Shine());
}

Routine HintButton::Shine() {
    while (true) {
        hintShineEffect->Play(0.5f);
        // The wait gives control back to the engine on every round; without it the loop would
        // never return.
        co_await Seconds{3};
    }
}

void HintButton::StopHintButtonShine() {
    _shineRoutine.Stop();
    // Stopping the routine only prevents the next play, so the effect that may be running is
    // stopped as well.
    hintShineEffect->Stop();
}

void HintButton::StartHintReminderAnimation() {
    if (_hintReminderAnimation.IsActive())
        return;
    Node& glow = _hintButtonGlowImage->GetNode();
    // The reset is a step inside the loop because every pass leaves the glow enlarged, transparent
    // and hidden. A pass lasts 1.25 seconds: 0.75 of punch and growth, with the fade running from
    // 0.15 to 0.7, then a rest of 0.5.
    _hintReminderAnimation = Sequence(this)
                                 .Then(Bind(&HintButton::BeginReminderPulse))
                                 .Append(_hintButtonTransform->PunchScale(0.2f, 0.75f))
                                 .Join(glow.ScaleTo(1.5f, 0.75f))
                                 .Insert(0.15f, _hintButtonGlowImage->FadeTo(0, 0.55f))
                                 .Hide(glow)
                                 .Wait(0.5f)
                                 .Loop();
}

void HintButton::BeginReminderPulse() {
    _hintButtonTransform->SetScale(1);
    _hintButtonSpreadParticle->Show();
    _hintButtonGlowImage->GetNode().SetScale(1);
    _hintButtonGlowImage->SetAlpha(1);
    _hintButtonGlowImage->SetActive(true);
}

void HintButton::KillHintReminderAnimation() {
    _hintReminderAnimation.Kill();
    // A kill can land in the middle of a punch, so the button's scale is put back by hand. The
    // glow's scale and alpha can wait, since the next pulse sets them.
    _hintButtonTransform->SetScale(1);
    _hintButtonSpreadParticle->Hide();
    _hintButtonGlowImage->SetActive(false);
}

void HintButton::Describe(Fields& fields) {
    fields("hintButton", button);
    fields("hintShineEffect", hintShineEffect);
    fields("animationBaseObject", animationBaseObject);
    fields("animationItemParent", animationItemParent);
    fields("gainAnimText", gainAnimText);
    fields("canvas", _canvas);
    fields("countHolder", _countHolder);
    fields("adIconHolder", _adIconHolder);
    fields("plusIconHolder", _plusIconHolder);
    fields("infiniteHolder", _infiniteHolder);
    fields("countHolderText", _countHolderText);
    fields("hintButtonTransform", _hintButtonTransform);
    fields("hintButtonSpreadParticle", _hintButtonSpreadParticle);
    fields("hintButtonGlowImage", _hintButtonGlowImage);
}

} // namespace lanternook
