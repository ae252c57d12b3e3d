#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lanternook {

class BackgroundScanButton;
class Canvas;
class CatCounterFaceController;
class DailyButton;
class DailyLevelStartPanel;
class HintButton;
class Image;
class InGameTutorialPanel;
class LevelCompletePanel;
class LevelEndPanel;
class LevelInfo;
class LevelStartPanel;
class LifeHolder;
class MenuController;
class RewardedVideoButton;
class RibbonTextController;
class ZorlaButton;
class ZorlaTMPText;

/// Everything of the game scene that a level's interface works on. All three kinds of game share it.
class GameUIMonoProperties final : public Component {
public:
    /// The settings, scan and hint buttons.
    void SetInGameButtonsInteractable(bool interactable) const;
    /// The drawing order of the cat counter and the timer.
    void SetCountersOrder(int order) const;
    /// Hides the level's screen and returns to the home screen.
    void OpenMenu() const;
    void ShowToast(std::string message) const;

    void Describe(Fields& fields) override;

    Ref<MenuController> menuScene;
    Ref<Node> gameScene;
    Ref<Node> topCanvas;
    Ref<Node> popupHolder;
    /// Holds the goal strip.
    Ref<Node> saveCatTopUIRectTransform;

    // The cat counter.
    Ref<Node> inGameCatGoalTextHolderTransform;
    Ref<Node> inGameCatGoalObject;
    Ref<Canvas> catCountHolderCanvas;
    Ref<Image> inGameCatGoalBGImage;
    Ref<CatCounterFaceController> inGameCatGoalFaceIcon;
    Ref<ZorlaTMPText> catGoalText;
    Ref<Node> catStreakHolder;
    Ref<ZorlaTMPText> catStreakHolderText;
    Ref<ZorlaTMPText> catFoundCongratulationsText;

    // The timer, of any kind of game.
    Ref<Node> dailyInGameButtonHolder;
    Ref<Canvas> dailyInGameButtonCanvas;
    Ref<Node> dailyTimerIconRectTransform;
    Ref<ZorlaTMPText> dailyInGameCounterText;
    Ref<Image> dailyInGameRedCounterHolderImage;
    Ref<Node> dailyInGameTimerParticle;

    // Lives and buttons.
    Ref<LifeHolder> lifeHolder;
    Ref<HintButton> hintButton;
    Ref<RewardedVideoButton> inGameRewardedButtonObject;
    Ref<ZorlaButton> inGameRocketButton;
    Ref<Canvas> inGameRocketButtonCanvas;
    Ref<ZorlaTMPText> inGameRocketCountText;
    Ref<ZorlaButton> inGameSettingsButton;
    Ref<ZorlaButton> cheatLevelCompleteButton;
    Ref<ZorlaButton> backgroundScanButton;
    Ref<BackgroundScanButton> backgroundScanButtonController;
    Ref<Canvas> backgroundScanButtonCanvas;

    // Panels.
    Ref<LevelStartPanel> levelStartPanel;
    Ref<Node> levelLoadingPanel;
    Ref<DailyLevelStartPanel> dailyLevelStartPanel;
    Ref<InGameTutorialPanel> inGameTutorialPanel;
    Ref<LevelEndPanel> levelEndPanel;
    Ref<Image> levelEndBackground;
    Ref<LevelCompletePanel> levelCompletePanel;

    // What a daily level's reward is followed by, on the screen that the player returns to.
    Ref<DailyButton> menuDailyButton;
    Ref<DailyButton> levelEndDailyButton;

    // The finish ribbon.
    Ref<Node> levelFinishRibbonObject;
    Ref<Image> levelFinishOverlayImage;
    Ref<Node> levelFinishParticleHolder;
    Ref<Image> levelFinishRibbonImage;
    Ref<RibbonTextController> levelFinishRibbonTextController;

    // The level in play, from its creation on.
    Ref<LevelInfo> levelInfo;
    Ref<Node> levelBackground;
};

} // namespace lanternook
