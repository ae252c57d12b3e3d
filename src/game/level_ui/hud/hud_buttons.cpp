/*
 * Wires the settings, hint and cheat buttons to their actions and sets which buttons the game
 * state lets be pressed. Opening the settings or the hint popup pauses the game through an event,
 * and closing it announces that the game continues, so each pause needs its matching continue. The
 * popups open under the shared popup holder. Leaving through the settings plays the level-end
 * animation before the menu opens.
 */
#include "game/level_ui/hud/hud_buttons.h"

#include "engine/text/localization.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/level_ui/hud/level_finish_animation.h"
#include "game/level_ui/level_end/level_complete_panel.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/timer_events.h"
#include "game/monetization/ads/ad_events.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/offers/hint_popup.h"
#include "game/monetization/offers/no_ads_popup.h"
#include "game/monetization/offers/subscription_logic_manager.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/settings/settings_popup.h"

namespace lanternook {
namespace {

// Either source is enough, the saved preference or the admin controller.
bool MayCheat() {
    return PlayerPrefsManager::IsAdmin() || AdminController::IsAdmin();
}

void OnCheatButtonClicked() {
    // Asked again at each press, since the button's visibility is set just once, in Initialize,
    // and the answer may have changed since.
    if (MayCheat())
        Announce<LevelCompleteCheatEvent>();
}

} // namespace

void HudButtons::Initialize() {
    _subscriptions.Add<GameStateChangedEvent>(Bind(&HudButtons::OnGameStateChanged));
    _subscriptions.Add<OnHintPopupButtonClickedEvent>(Bind(&HudButtons::OnHintPopupClicked));
    _subscriptions.Add<BannerAreaCloseButtonClicked>(Bind(&HudButtons::OnBannerCloseButtonClicked));
    _subscriptions.Add<RewardedVideoFailEvent>(Bind([this](const RewardedVideoFailEventParameters& failure) {
        // The event carries a localization key, not a finished text.
        _ui->ShowToast(Localization::Get(failure.infoKey));
    }));

    _ui->inGameSettingsButton->SetListener(Bind(&HudButtons::OnInGameSettingsClicked));
    _ui->hintButton->button->SetListener(
        Bind([this] { GlobalBus().Fire<OnHintButtonClickedEvent>({.hintButton = _ui->hintButton}); }));
    _ui->cheatLevelCompleteButton->SetListener(&OnCheatButtonClicked);
    _ui->cheatLevelCompleteButton->SetActive(MayCheat());
}

void HudButtons::OnGameStateChanged() {
    using enum GameStateType;
    // Each button has its own list of states. In TUTORIAL_HINT the hint button alone is enabled,
    // in TUTORIAL_PANEL the scan button alone, and in IDLE all three are.
    _ui->hintButton->button->interactable = _gameState->Is(IDLE, TUTORIAL_HINT);
    _ui->inGameSettingsButton->interactable = _gameState->Is(IDLE);
    _ui->backgroundScanButton->interactable = _gameState->Is(IDLE, TUTORIAL_PANEL);
}

void HudButtons::OnInGameSettingsClicked() {
    Popups().OpenPopup<SettingsPopup>({.type = SettingsPopupType::GAME,
                                       .homeButtonAction = Bind(&HudButtons::SettingsHomeButtonAction),
                                       .closeAction = &Announce<GameContinueEvent>,
                                       .gamePauseAction = &Announce<GamePauseEvent>,
                                       .gameContinueAction = &Announce<GameContinueEvent>},
                                      _ui->popupHolder);
    Announce<GamePauseEvent>();
}

// The panels are hidden first so that they don't show during the animation. GoBackHomeEvent is
// announced as soon as Play returns, while OpenMenu is left to the animation's completion.
void HudButtons::SettingsHomeButtonAction() {
    // A last cat that was still in flight has ended the level behind the settings.
    _ui->levelCompletePanel->SetActive(false);
    _ui->levelEndPanel->SetActive(false);
    New<LevelEndAnimation>(_ui)->Play(_ui->Bind(&GameUIMonoProperties::OpenMenu));
    Announce<GoBackHomeEvent>();
}

void HudButtons::OnHintPopupClicked() {
    // The holder is refreshed before the game continues, so a changed hint count is on show when
    // play resumes.
    const Action onClosed = Bind([this] {
        _ui->hintButton->SetHolderStatus();
        Announce<GameContinueEvent>();
    });
    // The pause is announced before the popup opens; onClosed is what ends it.
    Announce<GamePauseEvent>();
    Popups().OpenPopup<HintPopup>(
        {.rewardAnimationTargetTransform = _ui->hintButton->animationItemParent, .closeAction = onClosed},
        _ui->popupHolder);
}

void HudButtons::OnBannerCloseButtonClicked() {
    const NoAdConfig& noAds = Remote().NoAdConfig;
    // An available subscription rules the popup out whatever the settings say. Otherwise one of
    // the two flags is enough.
    if (!SubscriptionLogicManager::IsSubscriptionAvailable() && (noAds.MenuButtonActive || noAds.EndgameButtonActive))
        Popups().OpenPopup<NoAdsPopup>({}, _ui->popupHolder);
}

} // namespace lanternook
