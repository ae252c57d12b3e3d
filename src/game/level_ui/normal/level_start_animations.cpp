/*
 * Covers a new normal level with the start panel and then takes that cover away. One variant fades
 * the panel out and zooms the picture in; the other fades the picture in and swaps the panel for
 * the countdown's. In both, Prepare sets up the state from which Animate's sequence departs, so
 * Prepare has to run first.
 */
#include "game/level_ui/normal/level_start_animations.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/level_flow/level_start_panel.h"
#include "game/level_ui/opening/daily_level_start_panel.h"

namespace lanternook {
namespace {

/// The onboarding starts closer to its first cat.
constexpr float TutorialExtraZoom = 0.3f;

void ShowStartPanel(LevelStartPanel& panel) {
    panel.Initialize();
    panel.levelStartPanelBackground->SetAlpha(LevelStartPanel::CoverAlpha);
    panel.ResetCatHolder();
    panel.SetActive(true);
}

} // namespace

void LevelStartAnimations::Prepare() {
    PrepareZoom();
    ShowStartPanel(*_ui->levelStartPanel);
}

void LevelStartAnimations::Animate() {
    LevelStartPanel& panel = *_ui->levelStartPanel;
    Sequence sequence(_ui);
    sequence.Then(panel.Bind(&LevelStartPanel::CloseCatHolder))
        .Wait(0.5f)
        .Append(panel.levelStartPanelBackground->FadeTo(0, 0.25f))
        .Hide(panel.GetNode());
    // Until the tutorial is stored as done the extra zoom is 0.3, afterwards it is 0.
    AppendZoom(sequence, PlayerPrefsManager::IsTutorialDone() ? 0 : TutorialExtraZoom);
}

void LevelStartWithTimerAnimation::Prepare() {
    PrepareCountdown(LevelStartPanel::CoverAlpha);
    // Kept hidden until Animate shows it, immediately before the start panel goes.
    _ui->dailyLevelStartPanel->SetActive(false);
    ShowStartPanel(*_ui->levelStartPanel);
}

void LevelStartWithTimerAnimation::Animate() {
    LevelStartPanel& panel = *_ui->levelStartPanel;
    Sequence sequence(_ui);
    sequence.Then(panel.Bind(&LevelStartPanel::CloseCatHolder));
    AppendPictureFadeIn(sequence)
        .Wait(0.55f)
        .Show(_ui->dailyLevelStartPanel->GetNode())
        .Hide(panel.GetNode())
        .Then(_onComplete);
}

} // namespace lanternook
