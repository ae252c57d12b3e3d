#include "game/levels/save/spent_in_play.h"

#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/daily/play_counter.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/prefs/player_prefs_serialized_data_handler.h"
#include "game/levels/content/level_template.h"

namespace lanternook {
namespace {

PlayerPrefsSerializedDataHandler<SpentInPlay> Record() {
    // Two counts, and the few counts of the day that rockets add to.
    constexpr std::size_t Longest = 64 << 10;
    return PlayerPrefsSerializedDataHandler<SpentInPlay>("zorla_level_spent_in_play", Longest);
}

/// Each hint and each rocket of a level goes to a cat of its own, so a level spends no more than it has cats, and each
/// of its finds counts once. Empty when the record is within that; else why it is not.
std::string OutOfBounds(const SpentInPlay& spent) {
    constexpr int MostCats = LevelTemplate::MostThingsInPicture;
    if (spent.hints < 0 || spent.rockets < 0 || std::int64_t{spent.hints} + spent.rockets > MostCats)
        return Format("{} hints and {} rockets are not within what a level of at most {} cats spends", spent.hints,
                      spent.rockets, MostCats);
    // The day's task and quest keep a few counts each; a record of more is none the game wrote.
    constexpr std::size_t MostCounts = 16;
    if (spent.counted.size() > MostCounts)
        return Format("{} counts are more than the day's features keep", spent.counted.size());
    for (const auto& [key, amount] : spent.counted)
        if (amount < 0 || amount > MostCats)
            return Format("{} of {} is not within what finds of a level of at most {} cats count", amount, key,
                          MostCats);
    return "";
}

} // namespace

void SpentInPlay::Describe(JsonFields& fields) {
    fields("hints", hints);
    fields("rockets", rockets);
    fields("counted", counted);
}

SpentInPlayController::SpentInPlayController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    // Another attempt, or the next level: the last one has ended, and what it spent was used.
    On<LevelCreatedEvent>(Bind(&SpentInPlayController::UseUp));
    OnLocal<StockSpentEvent>(Bind(&SpentInPlayController::Spend));
    On<RocketFindCountedEvent>(Bind(&SpentInPlayController::Count));
    OnAnyCompletion(Bind(&SpentInPlayController::UseUp));
    // Used, unless the player goes on with the level.
    OnAnyFailure(Unbound([] { Record().Delete(); }));
    On<LevelFailContinueEvent>(Bind(&SpentInPlayController::Store));
    On<ExtraTimePaidEvent>(Bind(&SpentInPlayController::Store));
    On<GoBackHomeEvent>(Bind(&SpentInPlayController::UseUp));
    On<StockReplacedEvent>(Bind([this] { _spent = {}; }));
}

void SpentInPlayController::GiveBack() {
    const std::optional<SpentInPlay> spent = Record().Load();
    Record().Delete();
    // A record that is no spending gives nothing back.
    if (!spent)
        return;
    if (const std::string wrong = OutOfBounds(*spent); !wrong.empty()) {
        Console::Warning(Format("[SpentInPlay] Nothing is given back for the level the game stopped in: {}.", wrong));
        return;
    }
    // A stock that was never spent is left as it is, not written at its default.
    if (spent->hints > 0)
        PlayerPrefsManager::IncreaseHintCount(spent->hints);
    if (spent->rockets > 0)
        PlayerPrefsManager::IncreaseRocketCount(spent->rockets);
    TakeBackPlay(spent->counted);
}

void SpentInPlayController::Forget() {
    Record().Delete();
    GlobalBus().Fire<StockReplacedEvent>();
}

void SpentInPlayController::Spend(const StockSpentEventParameters& spent) {
    _spent.hints += spent.hints;
    _spent.rockets += spent.rockets;
    Store();
}

void SpentInPlayController::Count(const PlayCounted& added) {
    _spent.counted[added.key] += added.amount;
    Store();
}

void SpentInPlayController::UseUp() {
    _spent = {};
    Record().Delete();
}

void SpentInPlayController::Store() const {
    if (_spent.hints > 0 || _spent.rockets > 0 || !_spent.counted.empty())
        Record().Save(_spent);
}

} // namespace lanternook
