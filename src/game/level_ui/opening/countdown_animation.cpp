/*
 * Queues the digits, the fade of the panel and the return of the controls as one sequence, with
 * the caller's completion at its end.
 */
#include "game/level_ui/opening/countdown_animation.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/level_ui/hud/hud_layout.h"
#include "game/level_ui/opening/daily_level_start_panel.h"

namespace lanternook {

void CountdownAnimation::Animate() {
    DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    Sequence sequence(_ui);
    // A digit takes 0.35 + 0.15 + 0.15 = 0.65 seconds, so the three take 1.95.
    for (const int digit : {3, 2, 1})
        sequence.Then(Bind(&CountdownAnimation::ShowDigit, digit))
            .Append(panel.countdownText->GetNode().ScaleTo(1.35f, 0.35f).Ease(Ease::OutBack))
            .Wait(0.15f)
            .Append(panel.countdownText->FadeTo(0, 0.15f));
    sequence.Append(panel.dailyLevelStartPanelBackground->FadeTo(0, 0.25f))
        .Hide(panel.GetNode())
        .Then(_ui->Bind(&GameUIMonoProperties::SetInGameButtonsInteractable, true))
        .Then(_ui->Bind(&GameUIMonoProperties::SetCountersOrder, HudOrder::Resting))
        .Then(_onComplete);
}

void CountdownAnimation::ShowDigit(int digit) const {
    ZorlaTMPText& text = *_ui->dailyLevelStartPanel->countdownText;
    text.SetNumber(digit);
    // The digit before ended at alpha 0 and scale 1.35; without this reset the next would stay
    // invisible.
    text.SetAlpha(1);
    text.GetNode().SetScale(1);
    PlaySound(SoundType::CATFOUND);
}

} // namespace lanternook
