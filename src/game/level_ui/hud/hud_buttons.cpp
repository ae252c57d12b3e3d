#include "game/level_ui/hud/hud_buttons.h"

#include "engine/text/localization.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/level_ui/hud/level_finish_animation.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/timer_events.h"
#include "game/monetization/ads/ad_events.h"
#include "game/services/admin/admin_controller.h"

namespace lanternook {
namespace {

bool MayCheat() {
    return PlayerPrefsManager::IsAdmin() || AdminController::IsAdmin();
}

void OnCheatButtonClicked() {
    if (MayCheat())
        GlobalBus().Fire<LevelCompleteCheatEvent>();
}

} // namespace

void HudButtons::Initialize() {
    _subscriptions.Add<GameStateChangedEvent>(Bind(&HudButtons::OnGameStateChanged));
    _subscriptions.Add<RewardedVideoFailEvent>(Bind([this](const RewardedVideoFailEventParameters& failure) {
        ShowLevelToast(*_ui, Localization::Get(failure.infoKey));
    }));

    _ui->hintButton->button->SetListener(
        Bind([this] { GlobalBus().Fire<OnHintButtonClickedEvent>({.hintButton = _ui->hintButton}); }));
    _ui->cheatLevelCompleteButton->SetListener(&OnCheatButtonClicked);
    _ui->cheatLevelCompleteButton->SetActive(MayCheat());
}

void HudButtons::OnGameStateChanged() {
    using enum GameStateType;
    _ui->hintButton->button->interactable = _gameState->Is(IDLE, TUTORIAL_HINT);
    _ui->inGameSettingsButton->interactable = _gameState->Is(IDLE);
    _ui->backgroundScanButton->interactable = _gameState->Is(IDLE, TUTORIAL_PANEL);
}

void ShowLevelToast(const GameUIMonoProperties& ui, std::string message) {
    Service<ToastMessageController>().ShowToastMessage(ui.topCanvas, std::move(message), nullptr,
                                                       ToastMessageTargetDirection::UP);
}

} // namespace lanternook
