/*
 * Watches for a player who is getting nowhere and then offers help, the hint button or the zoom.
 * Both lessons measure time only while the game is idle, and a find sets their clocks back to
 * zero. When the time is up they change the game state and open an overlay, and their endings
 * store the lesson as done before completing it.
 */
#include "game/level_ui/onboarding/idle_steps.h"

#include "engine/input/input.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/events/picture_events.h"

namespace lanternook {
namespace {

using enum GameStateType;

constexpr float HintWaitDuration = 10;

} // namespace

bool OnboardingHintStep::IsAlreadyDone() const {
    return PlayerPrefsManager::GetLevel() != 1 || PlayerPrefsManager::IsTutorialHintDone();
}

void OnboardingHintStep::Run() {
    _isScanActive = false;
    // A second Run would otherwise add a second handler for the same event.
    _subscriptions.Clear();
    _subscriptions.Add<BackgroundScanStateChangedEvent>(
        Bind([this](const BackgroundScanStateChangedEventParameters& scan) { _isScanActive = scan.isScanning; }));
    Await(HighlightWhenIdle());
}

// Also stores the lesson as done, which is why CloseAndComplete needs no storing of its own.
void OnboardingHintStep::Cancel() {
    StopWaiting();
    _subscriptions.Clear();
    _ctx->hintController->Close();
    PlayerPrefsManager::SetTutorialHintDone(1);
}

void OnboardingHintStep::Resume() {
    if (IsAlreadyDone())
        return;
    if (_ctx->hintController->IsShowing())
        ListenForTap();
    else
        Await(HighlightWhenIdle());
}

// Only a wait still in progress starts over; its replacement counts from zero.
void OnboardingHintStep::HandleCatFound() {
    if (IsAwaiting())
        Await(HighlightWhenIdle());
}

Routine OnboardingHintStep::HighlightWhenIdle() {
    float idleSeconds = 0;
    // Time outside idle is skipped, not reset: six idle seconds, a popup, then four more make ten.
    // A scan does not stop the clock but holds back the opening until it ends.
    while (idleSeconds < HintWaitDuration || _isScanActive || !State().Is(IDLE)) {
        co_await NextFrame{};
        if (State().Is(IDLE))
            idleSeconds += Time::Delta();
    }
    State().ChangeTo(TUTORIAL_HINT);
    _ctx->hintController->Open(Bind(&OnboardingHintStep::ListenForTap));
}

void OnboardingHintStep::ListenForTap() {
    OnEveryFrame(Bind([this] {
        if (Input::PointerUp())
            CloseAndComplete();
    }));
}

void OnboardingHintStep::CloseAndComplete() {
    Cancel();
    State().ChangeTo(IDLE);
    Complete();
}

bool BackgroundScannerTutorialStep::IsAlreadyDone() const {
    return PlayerPrefsManager::GetBackgroundScannerTutorialCount() > 0;
}

void BackgroundScannerTutorialStep::Run() {
    _secondsSinceFind.reset();
    OnEveryFrame(Bind(&BackgroundScannerTutorialStep::CheckTimer));
}

void BackgroundScannerTutorialStep::Cancel() {
    Pause();
    _ctx->zoomController->Close();
}

void BackgroundScannerTutorialStep::Pause() {
    StopWaiting();
    StopAndClearPan();
}

// A pause may have cut off the pan after the state changed but before the overlay opened. Left in
// that state, CheckTimer would never count again, so it goes back to idle. Run then empties the
// clock, which waits for another find.
void BackgroundScannerTutorialStep::Resume() {
    if (IsAlreadyDone() || _ctx->zoomController->IsShowing())
        return;
    _ctx->zoomController->Close();
    if (State().Is(TUTORIAL_ZOOM))
        State().ChangeTo(IDLE);
    Run();
}

// With the overlay open, finding the cat is as good as zooming. Otherwise the find starts the
// clock, or restarts it.
void BackgroundScannerTutorialStep::HandleCatFound() {
    if (_ctx->zoomController->IsShowing())
        HandleCatZoomed();
    else
        _secondsSinceFind = 0;
}

void BackgroundScannerTutorialStep::HandleCatZoomed() {
    State().ChangeTo(IDLE);
    Satisfy();
}

// Needs no open overlay: a player who zooms unprompted has no use for the lesson.
void BackgroundScannerTutorialStep::HandleBackgroundZoomed(bool isUserZoom) {
    if (isUserZoom)
        Satisfy();
}

void BackgroundScannerTutorialStep::CheckTimer(float deltaTime) {
    const ZoomTutorialConfig& config = Remote().ZoomTutorialConfig;
    // Before the first find there is no clock to advance, so a level that has just opened never
    // triggers the lesson.
    if (!_secondsSinceFind || !State().Is(IDLE) || PlayerPrefsManager::GetLevel() < config.StartingLevel)
        return;
    *_secondsSinceFind += deltaTime;
    if (*_secondsSinceFind < static_cast<float>(config.CatFoundTimeDifference))
        return;

    // Ends the check in every frame, so the lesson opens once. Without a cat to show, it stays
    // quiet until the next Run.
    StopWaiting();
    const Ref<Cat> cat = _ctx->levelInfo ? _ctx->levelInfo->GetClosestCat() : nullptr;
    if (!cat)
        return;
    State().ChangeTo(TUTORIAL_ZOOM);
    const Action open = Bind([this, cat] { _ctx->zoomController->Open(cat, Announcing(cat)); });
    RunCameraPan(GetCatWorldPosition(*cat), open, false);
}

void BackgroundScannerTutorialStep::Satisfy() {
    PlayerPrefsManager::SetBackgroundScannerTutorialCount();
    Cancel();
    Complete();
}

} // namespace lanternook
