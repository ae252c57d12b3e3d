#include "game/levels/save/spent_in_play.h"

#include "engine/data/json.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/prefs/player_prefs_serialized_data_handler.h"

namespace lanternook {
namespace {

PlayerPrefsSerializedDataHandler<SpentInPlay> Record() {
    return PlayerPrefsSerializedDataHandler<SpentInPlay>("zorla_level_spent_in_play");
}

} // namespace

void SpentInPlay::Describe(JsonFields& fields) {
    fields("hints", hints);
    fields("rockets", rockets);
}

SpentInPlayController::SpentInPlayController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    // Another attempt, or the next level: the last one has ended, and what it spent was used.
    On<LevelCreatedEvent>(Bind(&SpentInPlayController::UseUp));
    OnLocal<StockSpentEvent>(Bind(&SpentInPlayController::Spend));
    OnAnyCompletion(Bind(&SpentInPlayController::UseUp));
    // Used, unless the player goes on with the level.
    OnAnyFailure(Unbound([] { Record().Delete(); }));
    On<LevelFailContinueEvent>(Bind(&SpentInPlayController::Store));
    On<ExtraTimePaidEvent>(Bind(&SpentInPlayController::Store));
    On<GoBackHomeEvent>(Bind(&SpentInPlayController::UseUp));
}

void SpentInPlayController::GiveBack() {
    // A record that is no spending gives nothing back.
    // A stock that was never spent is left as it is, not written at its default.
    if (const std::optional<SpentInPlay> spent = Record().Load()) {
        if (spent->hints > 0)
            PlayerPrefsManager::IncreaseHintCount(spent->hints);
        if (spent->rockets > 0)
            PlayerPrefsManager::IncreaseRocketCount(spent->rockets);
    }
    Record().Delete();
}

void SpentInPlayController::Spend(const StockSpentEventParameters& spent) {
    _spent.hints += spent.hints;
    _spent.rockets += spent.rockets;
    Store();
}

void SpentInPlayController::UseUp() {
    _spent = {};
    Record().Delete();
}

void SpentInPlayController::Store() const {
    if (_spent.hints > 0 || _spent.rockets > 0)
        Record().Save(_spent);
}

} // namespace lanternook
