/*
 * Keeps the subscriptions of one controller together, so that a single `Destruct` ends them all,
 * and pairs the normal and daily events so that one handler serves both kinds of game.
 */
#include "game/levels/modules/level_controller.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/runtime/game_loop.h"

namespace lanternook {

LevelController::LevelController(GameLogicModuleProperties properties) : _properties(std::move(properties)) {
    // Subscribed in the base constructor, ahead of anything a derived constructor adds, which is
    // why derived handlers find `_levelInfo` already replaced.
    On<LevelCreatedEvent>(Bind([this](const LevelCreatedEventParameters& level) { _levelInfo = level.levelInfo; }));
}

void LevelController::Destruct() {
    _subscriptions.Clear();
    Expire();
}

void LevelController::OnEveryFrame(Delegate<void(float)> handler) {
    _subscriptions.Add(Service<GameLoop>().update, std::move(handler));
}

void LevelController::OnAnyFind(const EventHandler<CatFoundEvent>& handler) {
    On<CatFoundEvent>(handler);
    On<DailyCatFoundEvent>(handler);
}

void LevelController::OnAnyCompletion(const Action& handler) {
    On<LevelCompleteEvent>(handler);
    On<DailyLevelCompleteEvent>(handler);
}

void LevelController::OnAnyFailure(const Action& handler) {
    On<LevelFailedEvent>(handler);
    On<DailyLevelFailedEvent>(handler);
}

} // namespace lanternook
