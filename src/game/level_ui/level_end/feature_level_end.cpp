/*
 * Takes a finished or abandoned level to its next screen. `Finish` plays the ribbon, announces its
 * end and then plays the button-locking `LevelEndAnimation`, while `Leave` skips the ribbon. Both
 * paths meet in `OnLevelEndAnimationComplete`, whose argument tells a win from giving up.
 */
#include "game/level_ui/level_end/feature_level_end.h"

#include "game/foundation/service_locator.h"
#include "game/level_ui/hud/level_finish_animation.h"
#include "game/level_ui/level_end/level_end_animations.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {

void FeatureLevelEnd::Finish() {
    New<LevelFinishAnimation>(_ui)->Play(Bind(&FeatureLevelEnd::OnLevelFinishAnimFinished));
}

void FeatureLevelEnd::OnLevelFinishAnimFinished() {
    GlobalBus().Fire<LevelFinishAnimationEndEvent>({.isNormalGame = CountsAsNormalGame()});
    New<LevelEndAnimation>(_ui)->Play(Bind(&FeatureLevelEnd::OnLevelEndAnimationComplete, true));
}

void FeatureLevelEnd::Leave() {
    GlobalBus().Fire<LevelFinishAnimationEndEvent>({.isNormalGame = CountsAsNormalGame()});
    GlobalBus().Fire<OnLevelEndInterstitialCheck>({.isNormalGame = CountsAsNormalGame()});
    New<LevelEndAnimation>(_ui)->Play(Bind(&FeatureLevelEnd::OnLevelEndAnimationComplete, false));
}

void FeatureLevelEnd::OnLevelEndAnimationComplete(bool isCompleted) {
    // Asked once and kept, so the banner and the destination follow the same answer even if
    // `PresentReward` changes what a second call would return.
    const bool isBoundForMenu = WasStartedFromMenu();
    if (isBoundForMenu)
        Service<AdManager>().ShowBannerInMenu();
    else
        Service<AdManager>().HideBanner();
    GlobalBus().Fire<OnLevelEndInterstitialCheck>({.isNormalGame = CountsAsNormalGame()});
    if (isCompleted)
        PresentReward();

    // A level not started from the menu goes to the panel, won or not. From the menu, a daily win
    // opens the daily reward, while a daily level given up or an event level opens the plain menu.
    if (!isBoundForMenu)
        OpenPanel();
    else if (isCompleted && _kind == LevelEndKind::Daily)
        _ui->menuScene->OpenMenuFromGameDailyReward();
    else
        _ui->OpenMenu();
}

void FeatureLevelEnd::OpenPanel() const {
    LevelEndPanel& panel = *_ui->levelEndPanel;
    // The panel is filled for its kind before the opening starts to show it.
    if (_kind == LevelEndKind::Daily)
        panel.DailyInitialize();
    else
        panel.HardLevelInitialize();
    New<DailyLevelEndPanelOpening>(panel)->Play();
}

} // namespace lanternook
