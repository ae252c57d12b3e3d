/*
 * Drives a countdown from game events and frames. Creating the level sets the seconds and starts
 * the clock, later events only switch it off and on, and `Tick` does the counting. Results leave
 * through the three callbacks, which `Serve` must set before it subscribes.
 */
#include "game/levels/timers/countdown_controller.h"

#include "game/foundation/popups/popup_manager.h"

namespace lanternook {
namespace {

bool IsWarningSecond(int secondsLeft) {
    return secondsLeft == 30 || secondsLeft == 20 || secondsLeft <= 10;
}

} // namespace

void CountdownController::Subscribe() {
    const Action stop = Bind([this] { _isTimerActive = false; });
    const Action resume = Bind([this] { _isTimerActive = true; });
    On<LevelCreatedEvent>(Bind([this] { StartFrom(GetLevelDuration()); }));
    OnAnyCompletion(stop);
    OnAnyFailure(stop);
    On<GamePauseEvent>(stop);
    On<GameContinueEvent>(resume);
    On<RevivedEvent>(resume);
    OnEveryFrame(Bind(&CountdownController::Tick));
}

bool CountdownController::IsHeld() const {
    return State().IsOpeningOrOnboarding() ||
           State().Is(GameStateType::TUTORIAL_PANEL, GameStateType::ROCKET_ANIMATION) || Popups().IsPlayStopped();
}

void CountdownController::StartFrom(int seconds) {
    _isTimerActive = true;
    _secondsLeft = seconds;
    _onChanged(seconds);
}

void CountdownController::Tick(float deltaTime) {
    // A held clock keeps its seconds and its started part of a second, and goes on from there.
    if (!_isTimerActive || !_levelInfo || _levelInfo->CatsLeft() <= 0 || IsHeld())
        return;

    _partOfSecond += deltaTime;
    if (_partOfSecond >= 1) {
        _partOfSecond = 0;
        // The new value is tested, so going from 31 to 30 warns, and the warning precedes the
        // change report.
        if (IsWarningSecond(--_secondsLeft))
            _onWarning();
        _onChanged(_secondsLeft);
    }
    // A frame that takes no time, while the game is paused, does not end it.
    if (static_cast<float>(_secondsLeft) - deltaTime < 0) {
        // With 0 seconds left, a frame of 0.02 gives -0.02, so the time ends in the very frame
        // that reported 0.
        _onFinished();
        _isTimerActive = false;
    }
}

} // namespace lanternook
