/*
 * Ties the level-end panel, its progress bar and its tutorial to game events, so that code
 * elsewhere can lock the buttons, close the panel or mark the mini game by firing an event. The
 * arguments are fixed when binding: the same SetUIBlocker gets true from the lock event and false
 * from the unlock event.
 */
#include "game/level_ui/level_end/level_end_listener.h"

#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_progress_bar.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/minigame/mini_game_events.h"

namespace lanternook {

void LevelEndListener::Initialize() {
    LevelEndPanel& panel = *_ui->levelEndPanel;
    _subscriptions.Add<LevelEndLockButtonsEvent>(panel.Bind(&LevelEndPanel::SetUIBlocker, true));
    _subscriptions.Add<LevelEndUnlockButtonsEvent>(panel.Bind(&LevelEndPanel::SetUIBlocker, false));
    _subscriptions.Add<ResetToNewLevelsEvent>(panel.Bind(&LevelEndPanel::SetCatHolderForNewLevels));
    _subscriptions.Add<CupsAndBallSettingsHomeButtonClickedEvent>(panel.Bind(&LevelEndPanel::Close, Action()));
    _subscriptions.Add<MiniGameProgressItemPlayedStatusEvent>(
        panel.levelEndProgressBar->Bind(&LevelEndProgressBar::MarkMiniGame, true));

    // One action serves four events: whichever of these popups opens, the tutorial is closed.
    const Action closeTutorial = panel.levelEndTutorial->Bind(&LevelEndTutorial::Close);
    _subscriptions.Add<DailyIntroductionPopupOpenedEvent>(closeTutorial);
    _subscriptions.Add<DailyTaskPopupOpenedEvent>(closeTutorial);
    _subscriptions.Add<MiniGameEventPopupOpenedEvent>(closeTutorial);
    _subscriptions.Add<HardLevelEventPopupOpenedEvent>(closeTutorial);
}

} // namespace lanternook
