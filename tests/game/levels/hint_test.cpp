/*
 * Presses the hint button in many states of the game and checks which cat is pointed at, what the
 * hint costs and how the camera and the game state move. The fixture records each state change and
 * the marker's scale at the moment a hint is used. Hint fires the button's event and waits, so the
 * checks after it see the camera at rest and the final state.
 */
#include "game/foundation/remote/remote_values.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/hints/hint_controller.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Hints : public LevelTest {
protected:
    Hints() {
        properties.gameLogicMonoProperties->coloredHintItemPrefab = Prefab::Named("Prefabs/Level/Hint");
        Add<HintController>();
        // The shared state is read as the event arrives, which gives the states in the order they
        // were entered.
        GlobalBus().Subscribe<GameStateChangedEvent>(Unbound([this] { states.push_back(state.currentGameState); }));
        GlobalBus().Subscribe<HintUsedEvent>(Unbound([this](const HintUsedEventParameters& hint) {
            markerScales.push_back(hint.hintedCat->hintObject->Scale().x);
        }));
    }

    /// Presses the hint button and lets the camera come to rest.
    void Hint() {
        GlobalBus().Fire<OnHintButtonClickedEvent>({});
        Wait(0.7f);
    }

    std::vector<GameStateType> states;
    std::vector<float> markerScales;
    const std::shared_ptr<std::vector<HintUsedEventParameters>> hints = Record<HintUsedEvent>();
};

TEST_F(Hints, ACatInViewIsBroughtCloserAndMarkedByItsSize) {
    using enum GameStateType;
    // Three cat sizes, one for each marker scale.
    const std::pair<Vec2, float> catsAndMarkers[] = {{{2.5f, 2}, 1}, {{3.25f, 4}, 1.3f}, {{5, 6}, 1.7f}};
    for (const auto& [size, markerScale] : catsAndMarkers) {
        content.cats.clear();
        AddCat({1, 2}, size);
        AddCat({-3, -6});
        Create();
        // Creating the level may change the state too, so the list is emptied to hold just what
        // the hint does.
        states.clear();
        Hint();

        ASSERT_THAT(*hints, SizeIs(1)) << markerScale;
        // Taking the list out empties it, so the next round can expect one hint again.
        EXPECT_EQ(std::exchange(*hints, {}).front().hintedCat->GetCollectItemId(), 0);
        EXPECT_TRUE(TheCat(0).IsCatHinted());
        EXPECT_FLOAT_EQ(std::exchange(markerScales, {}).front(), markerScale);
        EXPECT_FLOAT_EQ(level->backgroundTransform->Scale().x, HintController::HintTargetScale());
        EXPECT_EQ(states, (std::vector{HINT, IDLE}));
    }
}

TEST_F(Hints, TheFirstLevelIsFreeAndAnEmptyStockOpensTheShopWhenThereIsOne) {
    Create();
    const auto shop = Record<OnHintPopupButtonClickedEvent>();
    Tuning().HintPopupInGameRewardedConfig.HintPopupIsActive = true;

    Prefs::SetLevel(1);
    // No stock at all, yet level 1 still gives its hint.
    Prefs::SetHintCount(0);
    Hint();
    Prefs::SetLevel(12);
    // Set to one after the free hint, so the zero checked below is the price of the second hint.
    Prefs::SetHintCount(1);
    Hint();
    EXPECT_THAT(*hints, SizeIs(2));
    EXPECT_EQ(Prefs::GetHintCount(), 0);
    EXPECT_THAT(*shop, IsEmpty());

    // With the stock at zero this press gives no hint and fires the shop's event instead.
    Hint();
    EXPECT_THAT(*hints, SizeIs(2));
    EXPECT_THAT(*shop, SizeIs(1));
}

TEST_F(Hints, OnlyAPlayingLevelWithACatLeftToPointAtTakesOne) {
    using enum GameStateType;
    Create();
    for (const GameStateType busy : {LEVELSTART, HINT, TUTORIAL_FINDCAT, ROCKET_ANIMATION}) {
        state.currentGameState = busy;
        Hint();
    }
    state.currentGameState = IDLE;
    Prefs::SetLevel(1);
    // The state is IDLE here, so it is the unfinished tutorial on level 1 that holds the hint
    // back.
    Prefs::Tutorial.Set(0);
    Hint();
    EXPECT_THAT(*hints, IsEmpty()) << "busy, or in the first lesson";

    Prefs::SetLevel(12);
    // The arguments are found and hinted, so these cats still hide but have all been pointed at.
    for (const Ref<Cat>& cat : level->catDict)
        cat->Restore(false, true);
    Hint();
    EXPECT_THAT(*hints, IsEmpty()) << "every cat is hinted";
    // The presses that were refused cost nothing.
    EXPECT_EQ(Prefs::GetHintCount(), Prefs::HintCount.defaultValue);
}

TEST_F(Hints, TheLessonsHintNeverLeavesItsState) {
    using enum GameStateType;
    Create();
    state.currentGameState = TUTORIAL_HINT;
    const Ref<Cat> lesson = level->GetHintTutorialCat();
    const Vec2 before = level->backgroundTransform->Position();
    Hint();

    ASSERT_THAT(*hints, SizeIs(1));
    EXPECT_EQ(hints->front().hintedCat.Get(), lesson.Get());
    EXPECT_EQ(level->backgroundTransform->Position(), before) << "its cat was in view";
    // An ordinary hint goes through HINT and then IDLE; the lesson's announces IDLE alone.
    EXPECT_EQ(states, (std::vector{IDLE}));
}

} // namespace
} // namespace lanternook
