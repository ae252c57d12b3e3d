#include "game/levels/timers/streak_controller.h"

#include "game/foundation/remote/remote_values.h"

namespace lanternook {
namespace {

constexpr float StreakThresholdTimeInSeconds = 2.5f;

} // namespace

StreakController::StreakController(const GameLogicModuleProperties& properties) : LevelController(properties) {
    if (!Remote().StreakParameter)
        return;
    const Action start = Bind(&StreakController::Restart, true);
    const Action stop = Bind(&StreakController::Restart, false);
    On<LevelCreatedEvent>(start);
    // Any revival, the extra time after a timeout as well as a continue after the lives ran out: a streak whose clock
    // stayed stopped would count every find as quick.
    On<RevivedEvent>(start);
    OnAnyFailure(stop);
    On<GoBackHomeEvent>(stop);
    // The count stays: a level can complete before this controller has heard of its last find.
    OnAnyCompletion(Bind([this] {
        _isTimerActive = false;
        _secondsSinceFind = 0;
    }));
    OnAnyFind(Bind(&StreakController::OnCatFound));
    On<WrongMoveEvent>(Bind([this] { Restart(_isTimerActive); }));
    OnEveryFrame(Bind(&StreakController::CheckStreak));
}

void StreakController::Restart(bool isTimerActive) {
    _isTimerActive = isTimerActive;
    _streakCount = 0;
    _secondsSinceFind = 0;
}

void StreakController::OnCatFound() {
    const bool isQuick = std::exchange(_secondsSinceFind, 0) <= StreakThresholdTimeInSeconds;
    _streakCount = isQuick ? _streakCount + 1 : 1;
    if (_streakCount >= CatFoundStreakEventParameter::ShortestStreak)
        GlobalBus().Fire<CatFoundStreakEvent>({_streakCount});
}

void StreakController::CheckStreak(float deltaTime) {
    if (_isTimerActive && !State().IsOpeningOrOnboarding())
        _secondsSinceFind += deltaTime;
}

} // namespace lanternook
