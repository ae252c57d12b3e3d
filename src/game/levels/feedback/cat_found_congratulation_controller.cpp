/*
 * Counts finds from the events of a level and answers some of them with a praise event on the
 * global bus, with a random colour and tilt. The count starts again with a new level, after a
 * praised run, and on a miss in later levels.
 */
#include "game/levels/feedback/cat_found_congratulation_controller.h"

#include "engine/core/random.h"
#include "game/foundation/prefs/player_prefs_manager.h"

namespace lanternook {
namespace {

constexpr int FindsPerPraise = 5;
/// Up to this level a miss does not break the run.
constexpr int LastLenientLevel = 2;

constexpr std::array Keys{"wowKey", "niceKey", "superKey", "amazingKey"};
constexpr std::array Colors{Color::Hex(0xc1f0fa), Color::Hex(0xbef5c7), Color::Hex(0xffae9b), Color::Hex(0xcbc5f5)};
constexpr std::array<float, 10> Tilts{-8, -7, -6, -5, -4, 4, 5, 6, 7, 8};

void Praise(const Ref<Cat>& cat, const char* key) {
    Random& random = Random::Shared();
    GlobalBus().Fire<CatFoundCongratulationEvent>({cat, random.Pick(Colors), random.Pick(Tilts), key});
}

} // namespace

CatFoundCongratulationController::CatFoundCongratulationController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    On<LevelCreatedEvent>(Bind([this] { _catFoundCount = 0; }));
    OnAnyFind(Bind(&CatFoundCongratulationController::OnCatFound));
    // Passed on with `isLastCat` false, so a black cat counts towards the five but never brings
    // the level-end text.
    On<BlackCatFoundEvent>(Bind([this](const BlackCatFoundEventParameters& find) { OnCatFound({find.blackCat}); }));
    On<WrongMoveEvent>(Bind(&CatFoundCongratulationController::OnWrongMove));
}

void CatFoundCongratulationController::OnCatFound(const CatFoundEventParameters& find) {
    ++_catFoundCount;
    // Tested first, so a last cat that is also the fifth find is praised once, with the level-end
    // text.
    if (find.isLastCat) {
        Praise(find.cat, "levelEndCatKey");
    } else if (_catFoundCount >= FindsPerPraise) {
        _catFoundCount = 0;
        Praise(find.cat, Random::Shared().Pick(Keys));
    }
}

void CatFoundCongratulationController::OnWrongMove() {
    // After four finds and a miss, the next find is still praised at stored level 2, but counts as
    // the first at level 3.
    if (PlayerPrefsManager::GetLevel() > LastLenientLevel)
        _catFoundCount = 0;
}

} // namespace lanternook
