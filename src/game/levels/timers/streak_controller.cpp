#include "game/levels/timers/streak_controller.h"

#include "game/foundation/remote/remote_values.h"
#include "game/home/rocket/rocket_events.h"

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
    // The picture stands still while rockets fly, and their finds follow each other as quickly as their landings do.
    On<RocketCatFoundEvent>(Bind([this](const RocketCatFoundEventParameter& rocket) { OnRocketDecided(rocket.cat); }));
    OnAnyFind(Bind(&StreakController::OnCatFound));
    On<WrongMoveEvent>(Bind([this] { Restart(_isTimerActive); }));
    OnEveryFrame(Bind(&StreakController::CheckStreak));
}

void StreakController::Restart(bool isTimerActive) {
    _isTimerActive = isTimerActive;
    _streakCount = 0;
    _secondsSinceFind = 0;
    _rocketStreaks.clear();
}

int StreakController::CountFind() {
    const bool isQuick = std::exchange(_secondsSinceFind, 0) <= StreakThresholdTimeInSeconds;
    return _streakCount = isQuick ? _streakCount + 1 : 1;
}

// Counted with the rest of the volley, which is stored at once; the streak shows when the rocket lands.
void StreakController::OnRocketDecided(const Ref<Cat>& cat) {
    const int streak = CountFind();
    _rocketStreaks.emplace_back(cat, streak);
    if (streak >= CatFoundStreakEventParameter::ShortestStreak)
        GlobalBus().Fire<RocketStreakDecidedEvent>({streak});
}

void StreakController::OnCatFound(const CatFoundEventParameters& find) {
    if (!find.isRocketHit) {
        if (const int streak = CountFind(); streak >= CatFoundStreakEventParameter::ShortestStreak)
            GlobalBus().Fire<CatFoundStreakEvent>({streak});
        return;
    }
    // The next find is quick or not by the time since this landing.
    _secondsSinceFind = 0;
    const auto decided = std::ranges::find(_rocketStreaks, find.cat, &std::pair<Ref<Cat>, int>::first);
    if (decided == _rocketStreaks.end())
        return;
    const int streak = decided->second;
    _rocketStreaks.erase(decided);
    if (streak >= CatFoundStreakEventParameter::ShortestStreak)
        GlobalBus().Fire<CatFoundStreakEvent>({streak, true});
}

void StreakController::CheckStreak(float deltaTime) {
    if (_isTimerActive && !State().IsOpeningOrOnboarding())
        _secondsSinceFind += deltaTime;
}

} // namespace lanternook
