/*
 * Plays the volley of rockets that finds cats at the start of a level and checks stock, game state
 * and events along the way. The fixture supplies the scene's rocket references and a player with 7
 * rockets and a finished tutorial; Open then builds a level and announces the end of its start
 * animation, which sets the volley off. Payment and stored finds happen when the volley is
 * decided, while the find events follow as the rockets land.
 */
#include "engine/ui/canvas.h"
#include "game/home/rocket/rocket_game_controller.h"
#include "game/home/rocket/rocket_manager.h"
#include "game/levels/save/level_data.h"
#include "game/levels/save/level_progress_tracker.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Rockets : public LevelTest {
protected:
    Rockets() {
        GameLogicMonoProperties& scene = *properties.gameLogicMonoProperties;
        scene.rocketPrefab = Prefab::Named("Prefabs/Level/Rocket");
        scene.rocketParent = Node::Create("canvas").AddComponent<Canvas>().GetNode();
        scene.rocketAnimationHolderTransform = scene.rocketParent;
        Prefs::SetRocketCount(7);
        Prefs::SetRocketTutorial(1);
    }

    // Passing a save opens the level as a resumed one. The state must be IDLE before the event is
    // fired, as it would be in a normal start.
    void Open(const LevelData* save = nullptr) {
        Create(save);
        Wait(0.5f);
        state.ChangeTo(GameStateType::IDLE);
        GlobalBus().Fire<LevelStartAnimationFinishedEvent>();
    }

    LevelProgressTracker& tracker = Add<LevelProgressTracker>();
    RocketGameController& controller = Add<RocketGameController>();
    const std::shared_ptr<std::vector<CatFoundEventParameters>> finds = Record<CatFoundEvent>();
};

TEST_F(Rockets, ThreeFlyAndEachFindsAnotherCat) {
    const auto uses = Record<RocketUsedEvent>();
    Open();
    EXPECT_EQ(Prefs::GetRocketCount(), 4) << "the volley is paid as it is decided";
    // After 2.2 seconds the volley is still in the air and holds the game in its animation state.
    // Two seconds later it has given the state back.
    Wait(2.2f);
    EXPECT_EQ(state.currentGameState, GameStateType::ROCKET_ANIMATION);
    Wait(2);
    EXPECT_EQ(state.currentGameState, GameStateType::IDLE);
    EXPECT_EQ(level->catFoundCount, 3);
    EXPECT_EQ(Prefs::GetRocketCount(), 4);
    // Three launches give four reports: the first shows the old stock of 7, and then one follows
    // per rocket.
    ASSERT_THAT(*uses, SizeIs(4));
    // The counter still drops as each rocket takes off, after showing the old stock at the first launch.
    std::vector<int> shown;
    for (const RocketUsedEventParameters& use : *uses)
        shown.push_back(use.rocketsShown);
    EXPECT_THAT(shown, testing::ElementsAre(7, 6, 5, 4));
    EXPECT_EQ(properties.gameLogicMonoProperties->rocketParent->ChildCount(), 0);
}

TEST_F(Rockets, OneCanTakeTheLastCatAndTheRestAreKept) {
    // With only two cats to find, two rockets are used and paid, so 7 - 2 = 5 remain.
    content.cats.resize(2);
    Open();
    Wait(4);
    ASSERT_THAT(*finds, SizeIs(2));
    EXPECT_FALSE(finds->front().isLastCat);
    EXPECT_TRUE(finds->back().isLastCat);
    EXPECT_EQ(Prefs::GetRocketCount(), 5);
}

TEST_F(Rockets, WaitForTheirTutorialAndSkipAResumedLevel) {
    // One cat already found makes this a resumed level, and no rockets start in it.
    const LevelData save{.cats = {{0, true}}};
    Open(&save);
    Wait(4);
    // The next level is a fresh one, so here it is the unfinished tutorial that holds the rockets
    // back.
    Prefs::SetRocketTutorial(0);
    Open();
    Wait(4);
    EXPECT_THAT(*finds, IsEmpty());

    // The end of the tutorial launches the waiting volley in the level that is already open.
    GlobalBus().Fire<RocketTutorialFinishedEvent>();
    Wait(4);
    EXPECT_THAT(*finds, SizeIs(3));
}

TEST_F(Rockets, LeavingTheLevelEndsTheVolley) {
    Open();
    // The controller is destroyed 0.3 seconds in, before any rocket has reached its cat, so no
    // find may be announced afterwards.
    Wait(0.3f);
    controller.Destruct();
    Wait(4);
    EXPECT_THAT(*finds, IsEmpty());
    // Its cats were stored as found when it was decided, and stay paid for.
    EXPECT_EQ(Prefs::GetRocketCount(), 4);
    int stored = 0;
    for (int id = 0; id < std::ssize(content.cats); ++id)
        stored += level->FindCat(id)->IsFound() ? 1 : 0;
    // All three cats are stored as found, which matches the three rockets paid for.
    EXPECT_EQ(stored, 3);
}

} // namespace
} // namespace lanternook
