/*
 * Gives the level's interface one shared set of scene references, with a few helpers that act on
 * several of them at once. Describe ties each reference to a name, and the HUD parts reach the
 * same object through their _ui pointer. The helpers check no reference for null, so the
 * references have to be filled before a helper is called.
 */
#include "game/level_ui/hud/game_ui_mono_properties.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/daily/daily_game/daily_button.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/level_flow/level_start_panel.h"
#include "game/home/menu/menu_controller.h"
#include "game/level_ui/level_end/level_complete_panel.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/opening/daily_level_start_panel.h"
#include "game/level_ui/widgets/background_scan_button.h"
#include "game/level_ui/widgets/cat_faces.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/level_ui/widgets/in_game_tutorial_panel.h"
#include "game/level_ui/widgets/life_holder.h"
#include "game/level_ui/widgets/rewarded_video_button.h"

namespace lanternook {

const ComponentTypes<GameUIMonoProperties> Types;

// HudButtons::OnGameStateChanged writes the same three flags from the game state, so whichever ran
// last wins. Passing true here can enable a button that the current state would keep disabled,
// until the next state change sets it again.
void GameUIMonoProperties::SetInGameButtonsInteractable(bool interactable) const {
    inGameSettingsButton->interactable = interactable;
    backgroundScanButton->interactable = interactable;
    // The hint button is a widget around a button, so the flag sits one level deeper than for the
    // other two.
    hintButton->button->interactable = interactable;
}

// Both canvases get the same order, which keeps the counter and the timer on one layer. HudOrder
// holds the usual values, -1 at rest and 1 when lifted.
void GameUIMonoProperties::SetCountersOrder(int order) const {
    catCountHolderCanvas->order = order;
    dailyInGameButtonCanvas->order = order;
}

// HudButtons hands this to the level-end animation as its completion action, so on that route the
// level's screen stays up until the animation is over.
void GameUIMonoProperties::OpenMenu() const {
    gameScene->Hide();
    menuScene->OpenMenuFromGame();
}

// The text is taken by value and moved on, so a caller can pass a temporary without a further
// copy.
void GameUIMonoProperties::ShowToast(std::string message) const {
    Service<ToastMessageController>().ShowToastMessage(topCanvas, std::move(message), nullptr,
                                                       ToastMessageTargetDirection::UP);
}

// The strings are keys of their own and the compiler doesn't check them against the members, so
// renaming a member must leave its key alone. levelInfo and levelBackground are left out on
// purpose of their lifetime: HudLook fills them in when a level is created.
void GameUIMonoProperties::Describe(Fields& fields) {
    fields("menuScene", menuScene);
    fields("gameScene", gameScene);
    fields("topCanvas", topCanvas);
    fields("popupHolder", popupHolder);
    fields("saveCatTopUIRectTransform", saveCatTopUIRectTransform);

    fields("inGameCatGoalTextHolderTransform", inGameCatGoalTextHolderTransform);
    fields("inGameCatGoalObject", inGameCatGoalObject);
    fields("catCountHolderCanvas", catCountHolderCanvas);
    fields("inGameCatGoalBGImage", inGameCatGoalBGImage);
    fields("inGameCatGoalFaceIcon", inGameCatGoalFaceIcon);
    fields("catGoalText", catGoalText);
    fields("catStreakHolder", catStreakHolder);
    fields("catStreakHolderText", catStreakHolderText);
    fields("catFoundCongratulationsText", catFoundCongratulationsText);

    fields("dailyInGameButtonHolder", dailyInGameButtonHolder);
    fields("dailyInGameButtonCanvas", dailyInGameButtonCanvas);
    fields("dailyTimerIconRectTransform", dailyTimerIconRectTransform);
    fields("dailyInGameCounterText", dailyInGameCounterText);
    fields("dailyInGameRedCounterHolderImage", dailyInGameRedCounterHolderImage);
    fields("dailyInGameTimerParticle", dailyInGameTimerParticle);

    fields("lifeHolder", lifeHolder);
    fields("hintButton", hintButton);
    fields("inGameRewardedButtonObject", inGameRewardedButtonObject);
    fields("inGameRocketButton", inGameRocketButton);
    fields("inGameRocketButtonCanvas", inGameRocketButtonCanvas);
    fields("inGameRocketCountText", inGameRocketCountText);
    fields("inGameSettingsButton", inGameSettingsButton);
    fields("cheatLevelCompleteButton", cheatLevelCompleteButton);
    fields("backgroundScanButton", backgroundScanButton);
    fields("backgroundScanButtonController", backgroundScanButtonController);
    fields("backgroundScanButtonCanvas", backgroundScanButtonCanvas);

    fields("levelStartPanel", levelStartPanel);
    fields("levelLoadingPanel", levelLoadingPanel);
    fields("dailyLevelStartPanel", dailyLevelStartPanel);
    fields("inGameTutorialPanel", inGameTutorialPanel);
    fields("levelEndPanel", levelEndPanel);
    fields("levelEndBackground", levelEndBackground);
    fields("levelCompletePanel", levelCompletePanel);

    // Here the key and the member differ: the name is dailyButton, while the member is
    // menuDailyButton.
    fields("dailyButton", menuDailyButton);
    fields("levelEndDailyButton", levelEndDailyButton);

    fields("levelFinishRibbonObject", levelFinishRibbonObject);
    fields("levelFinishOverlayImage", levelFinishOverlayImage);
    fields("levelFinishParticleHolder", levelFinishParticleHolder);
    fields("levelFinishRibbonImage", levelFinishRibbonImage);
    fields("levelFinishRibbonTextController", levelFinishRibbonTextController);
}

} // namespace lanternook
