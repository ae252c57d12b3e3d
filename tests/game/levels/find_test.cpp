/*
 * Taps, drags and presses with two fingers are fed to the controllers that find cats, and the
 * tests count the finds and wrong moves that come out. Play adds one controller and creates the
 * level; the recorders are fixture members, so they already listen by then. A tap ends as a find,
 * as a miss or as nothing, and most tests here are about telling the last two apart.
 */
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/find/find_cat_controller.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TapToFind : public LevelTest {
protected:
    // A spot with no cat under it, where a tap is a miss unless something forgives it.
    static constexpr Vec2 Nowhere{3, -3};

    template <class Controller = GlimmerlyFindCatController>
    void Play() {
        Add<Controller>();
        Create();
    }

    const std::shared_ptr<std::vector<CatFoundEventParameters>> finds = Record<CatFoundEvent>();
    const std::shared_ptr<std::vector<WrongMoveEventProperties>> misses = Record<WrongMoveEvent>();
};

TEST_F(TapToFind, TheNearestHidingCatWinsHoweverThePictureLies) {
    Play();
    level->backgroundTransform->SetScale(0.5f);
    level->backgroundTransform->SetPosition({1, 2});
    // The point is given in the picture's own units, so it stays between the same two cats after
    // the scaling and the move.
    const Vec2 betweenTheFirstTwo = level->backgroundTransform->ToWorld().Point({1.2f, 0});
    bool wasMarkedBeforeTheEvent = false;
    // Looks at the cat while the event is being sent: listeners must still see it as not found, so
    // it may be marked only afterwards.
    GlobalBus().Subscribe<CatFoundEvent>(
        Unbound([&](const CatFoundEventParameters& find) { wasMarkedBeforeTheEvent |= find.cat->IsFound(); }));

    // The first tap takes cat 1, the second the other cat, and the third lands on cats already
    // found but not yet gone, which is neither a find nor a miss.
    for (int tap = 0; tap < 3; ++tap)
        TapWorld(betweenTheFirstTwo);
    ASSERT_THAT(*finds, SizeIs(2));
    EXPECT_EQ(finds->front().cat->GetCollectItemId(), 1);
    EXPECT_EQ(finds->front().gameType, GameType::GLIMMERLY);
    EXPECT_FALSE(wasMarkedBeforeTheEvent);
    EXPECT_THAT(*misses, IsEmpty());

    Wait(1.3f);
    TapWorld(betweenTheFirstTwo);
    EXPECT_THAT(*misses, SizeIs(1)) << "the cats have gone";
}

TEST_F(TapToFind, DragsAndSecondFingersAreNoTaps) {
    Play();
    const Vec2 cat = Camera::Main().WorldToScreen({});
    // This finger comes down 200 pixels away and lifts on the cat, so the place of lifting alone
    // does not make a tap.
    InputFeed::FingerDown(0, cat + Vec2{0, 200});
    Frame();
    InputFeed::FingerUp(0, cat);
    Frame();

    InputFeed::FingerDown(0, cat);
    Frame();
    InputFeed::FingerDown(1, cat + Vec2{300, 0});
    Frame();
    InputFeed::FingerUp(1, cat + Vec2{300, 0});
    Wait(0.1f);
    // The first finger never moved, yet its lift finds nothing because a second finger touched
    // down meanwhile.
    InputFeed::FingerUp(0, cat);
    Frame();

    EXPECT_THAT(*finds, IsEmpty());
    EXPECT_THAT(*misses, IsEmpty());
}

TEST_F(TapToFind, APressInTheGraceTimeEarnsOneForgivenMiss) {
    Play();
    TapWorld(Nowhere);
    TapWorld(Nowhere);
    Wait(1);
    TapWorld(Nowhere);
    // Three taps have left one miss, so two were let off; the next one counts, so nothing is left
    // to forgive.
    EXPECT_THAT(*misses, SizeIs(1));
    TapWorld(Nowhere);
    EXPECT_THAT(*misses, SizeIs(2));
}

TEST_F(TapToFind, NothingIsWrongOnceEveryCatIsFound) {
    Play();
    // Only the count is raised, with no cat marked as found.
    level->catFoundCount = level->totalCatCount;
    TapWorld(Nowhere);
    EXPECT_THAT(*misses, IsEmpty());
}

TEST_F(TapToFind, TheOnboardingAllowsOnlyItsTarget) {
    Play();
    state.currentGameState = GameStateType::TUTORIAL_FINDCAT;
    // Cat 2 lies here, but it has not been named as the target yet, so even this tap is ignored.
    TapWorld({0, 6});
    GlobalBus().Fire<TutorialFindCatEvent>({TheCat(2)});
    TapWorld({0, 0});
    TapWorld(Nowhere);
    EXPECT_THAT(*finds, IsEmpty());
    EXPECT_THAT(*misses, IsEmpty());
    TapWorld({0, 6});
    EXPECT_THAT(*finds, SizeIs(1));
}

TEST_F(TapToFind, TheDailyGameHasItsOwnEventAndAGraceAfterAPan) {
    const auto dailyFinds = Record<DailyCatFoundEvent>();
    Play<DailyFindCatController>();
    GlobalBus().Fire<SpriteSwipeMomentumMovementStartedEvent>();
    TapWorld(Nowhere);
    // The pan excuses the miss before this but does not block a find.
    TapWorld({0, 6});
    EXPECT_THAT(*dailyFinds, SizeIs(1));
    EXPECT_THAT(*finds, IsEmpty());
    EXPECT_THAT(*misses, IsEmpty());
}

TEST_F(TapToFind, TheWeeklyEventPunishesEveryTapOnAnObstacle) {
    // The obstacle covers cat 2, so a tap that would find the cat counts as a miss.
    content.obstacles = {Rect::Around({0, 6}, {1, 1})};
    Play<FindCatController>();
    state.currentGameState = GameStateType::LEVELSTART;
    TapWorld({0, 6});
    TapWorld({0, 6});
    EXPECT_THAT(*misses, SizeIs(2));
    EXPECT_THAT(*finds, IsEmpty());
}

} // namespace
} // namespace lanternook
