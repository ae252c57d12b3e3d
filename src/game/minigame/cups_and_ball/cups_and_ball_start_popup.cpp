/*
 * Offers a mini game at the end of a level when the reward progress has reached one, and otherwise
 * moves straight on to the next step. The level-end step supplies the popup's two actions: playing
 * fires an event with the game's type, and skipping updates the progress bar and continues the
 * chain. The popup closes itself before it runs the chosen action.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_start_popup.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_progress_bar.h"
#include "game/levels/events/level_events.h"
#include "game/minigame/mini_game_calculator.h"

namespace lanternook {
namespace {

/// The step of the level's end that offers the mini game on the reward bar. Playing it ends the chain of popups; the
/// level's end waits beneath the game.
class LevelEndCupsAndBallStart final : public LevelEndFeature {
    void OfferPopup(const Action& next) override {
        const int progress = PlayerPrefsManager::GetRewardProgress();
        // The chain moves on only when next is called, so it is called here when there is nothing
        // to offer and again in the skip action.
        if (!MiniGameCalculator::IsLevelContainsMiniGame(progress))
            return next();
        // The game's type is looked up as the popup opens and kept in the action, so a later
        // change of the saved progress does not alter which game starts.
        const Action play = Unbound([game = MiniGameCalculator::GetCurrentMiniGameInfo(progress).miniGameType] {
            GlobalBus().Fire<MiniGamePlayButtonClickedEvent>({game});
        });
        const Action skip = Bind([this, next] {
            Panel().levelEndProgressBar->MarkMiniGame(false);
            next();
        });
        Menu().OpenPopup<CupsAndBallStartPopup>({.playAction = play, .skipAction = skip});
    }
};

const ComponentTypes<CupsAndBallStartPopup, LevelEndCupsAndBallStart> Types;

} // namespace

void CupsAndBallStartPopupView::Describe(Fields& fields) {
    fields("closeButton", closeButton);
    fields("skipButton", skipButton);
    fields("playButton", playButton);
}

void CupsAndBallStartPopup::PlayButtonOnClick() {
    CloseSelf();
    _properties.playAction();
}

void CupsAndBallStartPopup::SkipButtonOnClick() {
    CloseSelf();
    _properties.skipAction();
}

void CupsAndBallStartPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("PlayButtonOnClick", Bind(&CupsAndBallStartPopup::PlayButtonOnClick));
    fields.Handle("SkipButtonOnClick", Bind(&CupsAndBallStartPopup::SkipButtonOnClick));
    fields.Handle("CloseButtonOnClick", Bind(&CupsAndBallStartPopup::SkipButtonOnClick));
}

} // namespace lanternook
