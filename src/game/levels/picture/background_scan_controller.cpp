/*
 * Runs the scan tour as a toggle: a press starts it, and a second press, a popup, a rotation or
 * the end of the level kills it. The frame update drives a second path, which counts the seconds
 * since the last find and offers the introduction to a stuck player. Both paths ask MayScan first,
 * so neither acts until Initialize has supplied a picture. SetScanning stands between the sequence
 * and the event bus, so that listeners hear of real changes and not of repeated stops.
 */
#include "game/levels/picture/background_scan_controller.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/popups/popup_events.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/foundation/util/screen_utils.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/picture/scan_tour.h"

namespace lanternook {
namespace {

using enum GameStateType;

constexpr float SecondsUntilStuck = 10;
/// A picture this near to the least zoom counts as zoomed out.
constexpr float ZoomedOutMargin = 0.15f;

} // namespace

BackgroundScanController::BackgroundScanController(std::shared_ptr<GameState> gameState)
    : _gameState(std::move(gameState)) {
    using Self = BackgroundScanController;
    _subscriptions.Add<LevelCompleteEvent>(Bind(&Self::OnLevelComplete));
    _subscriptions.Add<DailyLevelCompleteEvent>(Bind(&Self::OnLevelComplete));
    _subscriptions.Add<GameStateChangedEvent>(Bind(&Self::OnGameStateChanged));
    _subscriptions.Add<ScreenOrientationChangedEvent>(Bind(&Self::KillActiveScanSequence));
    _subscriptions.Add<PopupOpenedEvent>(Bind(&Self::KillActiveScanSequence));
    _subscriptions.Add<OnBackgroundScanButtonClickedEvent>(Bind(&Self::BackgroundScanAction));
    // A find restarts the wait: one made after nine seconds puts the introduction off by another
    // ten.
    _subscriptions.Add<CatFoundEvent>(Bind([this] { _secondsSinceFind = 0; }));
    _subscriptions.Add(Service<GameLoop>().update, Bind(&Self::CheckBackgroundScanTutorial));
}

void BackgroundScanController::Initialize(const Ref<SpriteRenderer>& picture) {
    _picture = picture;
    const ScanButtonTutorialConfig& introduction = Remote().ScanButtonTutorialConfig;
    // Decided once per call. A remote value that changes later has no effect until the next
    // Initialize.
    _isIntroductionDue = Remote().ScanButtonActive && introduction.IsActive &&
                         PlayerPrefsManager::GetLevel() >= introduction.StartingLevel &&
                         !PlayerPrefsManager::IsBackgroundScanButtonUsed();
}

void BackgroundScanController::Destruct() {
    _subscriptions.Clear();
    _isIntroductionDue = false;
    KillActiveScanSequence();
}

// The picture is tested first, and callers rely on that: they dereference it once this has
// returned true.
bool BackgroundScanController::MayScan() const {
    return _picture && _gameState->Is(IDLE) && Screen::IsPortrait() &&
           !TutorialManager::IsOnboardingTutorialInProgress();
}

void BackgroundScanController::BackgroundScanAction() {
    // This guards stopping as well as starting, so a press in any state but IDLE is ignored even
    // while a tour plays.
    if (!MayScan())
        return;
    PlayerPrefsManager::SetBackgroundScanButtonUsed();
    _isIntroductionDue = false;
    if (_scanSequence.IsActive())
        return KillActiveScanSequence();
    // The kill callback reports the stop even when the tour is killed by something other than
    // KillActiveScanSequence.
    _scanSequence = ScanTour::Play(*_picture).OnKill(Bind(&BackgroundScanController::SetScanning, false));
    SetScanning(true);
}

void BackgroundScanController::KillActiveScanSequence() {
    // If the kill has already reported the stop through its callback, the call after it finds the
    // flag cleared and fires nothing.
    _scanSequence.Kill();
    SetScanning(false);
}

void BackgroundScanController::SetScanning(bool isScanning) {
    if (std::exchange(_isScanning, isScanning) != isScanning)
        GlobalBus().Fire<BackgroundScanStateChangedEvent>({.isScanning = isScanning});
}

void BackgroundScanController::CheckBackgroundScanTutorial(float deltaTime) {
    if (!_isIntroductionDue || _gameState->Is(TUTORIAL_OBJECTIVE_SCROLL))
        return;
    // Once ten seconds are reached the clock stops, and each later frame just tests the conditions
    // until they hold or a find resets it. With a least zoom of 1, a picture at 1.1 passes and one
    // at 1.2 has to wait, because the bar is 1.15.
    if (_secondsSinceFind < SecondsUntilStuck) {
        _secondsSinceFind += deltaTime;
        return;
    }
    if (!MayScan() || _picture->GetNode().Scale().x > LevelBackgroundUtils::GetMinZoomRatio() + ZoomedOutMargin)
        return;
    // Cleared before the event, so that the next frame does not fire it again. The stored
    // preference does the same for later levels.
    _isIntroductionDue = false;
    PlayerPrefsManager::SetBackgroundScanButtonUsed();
    GlobalBus().Fire<BackgroundScanTutorialWillOpenEvent>();
}

void BackgroundScanController::OnLevelComplete() {
    KillActiveScanSequence();
    _secondsSinceFind = 0;
    _isIntroductionDue = false;
}

void BackgroundScanController::OnGameStateChanged() {
    // A change to a state such as SWIPE or ZOOM ends the tour, which would otherwise go on moving
    // a picture that the player has taken hold of.
    if (!_gameState->Is(IDLE, LEVELSTART))
        KillActiveScanSequence();
}

} // namespace lanternook
