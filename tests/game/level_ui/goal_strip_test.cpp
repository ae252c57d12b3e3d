/*
 * Drives the strip of cats still to be found at the top of a level: finds fly into their cells,
 * the row scrolls and closes up, and the strip collapses, reopens and teaches scrolling. The
 * fixture clones the strip from the game scene, hands it to the level's properties and starts a
 * level with twelve cats. A find then runs through a flight in the overlay to a landing event and
 * the removal of the cell. The tests follow this by comparing screen positions between timed
 * waits.
 */
#include "engine/ui/canvas.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/language/font_manager.h"
#include "game/level_ui/goal_strip/glimmerly_top_controller.h"
#include "game/level_ui/goal_strip/goal_scroll_content_controller.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/picture_events.h"
#include "support/picture_test.h"

namespace lanternook {
namespace {

// The row is visible between the two edges, so its middle is (18 + 1272) / 2 = 645, the figure the
// centring checks use.
class GoalStrip : public PictureTest {
protected:
    static constexpr int CatCount = 12;
    static constexpr float LeftEdge = 18;
    static constexpr float RightEdge = 1272;

    GoalStrip() {
        // The services are registered before the scene is built and the strip is loaded, so they
        // can be found from then on.
        ServiceLocator::Register<AudioManager>(std::make_shared<AudioManager>());
        ServiceLocator::Register<FontManager>(std::make_shared<FontManager>());
        ServiceLocator::Register<IHapticManager>(std::make_shared<HapticManager>());
        canvas->AddComponent<Canvas>();
        Prefab::Named("Scenes/Game").Build()->Find("saveCatTopUIRectTransform")->Clone(canvas);
        strip = canvas->Find("goalScrollView")->GetComponent<GoalScrollView>();
        strip->OnLoaded();
        row = canvas->Find("scrollRect")->GetComponent<GoalScrollContentController>();
        // The strip is set in the properties before the controller is added and the level started,
        // so both can reach it.
        properties.gameLogicMonoProperties->goalScrollView = strip;
        while (std::ssize(content.cats) < CatCount)
            AddCat({1, 1});
        Add<GlimmerlyTopController>();
        Start();
    }

    Rect Slot(int id) const { return row->FindCell(id)->GetNode().WorldRect(); }
    Node& Overlay() const { return *canvas->Find("goalFlights"); }
    void TapCollapse() const {
        // A drag of zero length followed by a lift makes a tap, and the wait lets the strip finish
        // moving.
        Drag(canvas->Find("collapseButton")->Position(), {}, 1);
        Lift();
        Wait(0.4f);
    }

    /// Where the only flight is last seen.
    Vec2 Touchdown() const {
        // The reference turns false when the flight's node is destroyed, so the last value stored
        // is the position in its final frame. There must be exactly one flight, as only the first
        // child is followed.
        Vec2 last;
        for (const Ref<Node> flight = Overlay().Child(0); flight; Frame())
            last = flight->Position();
        return last;
    }

    const Ref<Node> canvas = Node::Create("canvas");
    Ref<GoalScrollView> strip;
    Ref<GoalScrollContentController> row;
    const decltype(Record<GoalTrailAnimationCompleteEvent>()) landings = Record<GoalTrailAnimationCompleteEvent>();
};

TEST_F(GoalStrip, AFindFliesFromTheCatToItsCellWhichScrollsIntoViewAndCloses) {
    EXPECT_NEAR(Slot(0).min.x, LeftEdge, 0.1);
    Find(7);
    EXPECT_LT(Distance(Overlay().Child(0).Position(), OnScreen({1, 1})), 0.1);
    const Vec2 touchdown = Touchdown();
    EXPECT_NEAR(Slot(7).Center().x, 645, 0.1);
    EXPECT_LT(Distance(touchdown, Slot(7).Center()), 110);
    EXPECT_TRUE(strip->IsGoalCollectScrollMoveActive());

    // Cell 6 is remembered before the gap closes: it stays where it is, and cell 8 moves up to its
    // right edge, where cell 7 began.
    const Rect left = Slot(6);
    Wait(1);
    EXPECT_EQ(landings->size(), 1);
    EXPECT_FALSE(strip->IsGoalCollectScrollMoveActive());
    EXPECT_EQ(level->GetGoalSpriteDataList().size(), CatCount - 1);
    EXPECT_NEAR(Slot(6).min.x, left.min.x, 0.1);
    EXPECT_NEAR(Slot(8).min.x, left.max.x, 0.1);
}

TEST_F(GoalStrip, ThePraiseOverACellAtEitherEdgeOfTheScreenIsReadWhole) {
    const Rect screen = canvas->WorldRect();
    // The first and last cells lie at the ends of the row, where text centred over them could run
    // off the screen.
    for (const int id : {0, CatCount - 1}) {
        Find(id);
        Ref<Node> praise;
        // The praise appears some time after the find, so it is looked for frame by frame, for at
        // most 180 frames.
        for (int frame = 0; frame < 180 && !praise; ++frame) {
            Frame();
            for (const Ref<Node>& child : Overlay().Children())
                if (child->name == "niceText" && child->IsActive())
                    praise = child;
        }
        ASSERT_TRUE(praise) << id;
        const Rect shown = praise->WorldRect();
        EXPECT_GE(shown.min.x, screen.min.x) << id;
        EXPECT_LE(shown.max.x, screen.max.x) << id;
        Wait(2);
    }
}

TEST_F(GoalStrip, TheRowKeepsToItsEndAndThenToTheMiddleAsItShortens) {
    Find(11);
    Wait(3);
    EXPECT_NEAR(Slot(10).max.x, RightEdge, 40);
    // Cells 1 to 10 go in quick succession, each find starting while earlier ones are still under
    // way. The one cell left is too short to fill the row and stands in the middle.
    for (int id = 1; id < 11; ++id) {
        Find(id);
        Wait(0.07f);
    }
    Wait(3);
    EXPECT_NEAR(Slot(0).Center().x, 645, 0.5);
    EXPECT_EQ(strip->GetNextCollectibleGoalSpriteId(), 0);
}

TEST_F(GoalStrip, EveryFindOfOneFrameLandsOnceEvenUnderAHint) {
    // Cat 11 is found twice but lands once, so four calls give three landings. The hint pulls the
    // row towards another cell meanwhile and must not hold up or drop any of them.
    for (const int id : {9, 11, 11, 0})
        Find(id);
    strip->FocusHintGoal(6, 0.5f);
    Wait(3);
    EXPECT_EQ(landings->size(), 3);
    EXPECT_FALSE(strip->IsGoalCollectScrollMoveActive());
}

TEST_F(GoalStrip, FindsOfAnOldLevelEndWithoutEffect) {
    // The three head starts interrupt a find at different stages before the new level begins.
    for (const float headStart : {0.3f, 0.8f, 1.1f}) {
        Find(0);
        Wait(headStart);
        // Landings that belong to the old level are forgotten here, so anything recorded later
        // would come from a find that survived the restart.
        landings->clear();
        Start();
        Wait(3);
        EXPECT_TRUE(landings->empty());
        EXPECT_FALSE(strip->IsGoalCollectScrollMoveActive());
        EXPECT_EQ(Overlay().ChildCount(), 0);
        EXPECT_EQ(level->GetGoalSpriteDataList().size(), CatCount);
        EXPECT_NEAR(Slot(0).min.x, LeftEdge, 0.1);
    }
}

TEST_F(GoalStrip, AFlightThatIsSwitchedOffStillLands) {
    strip->ScrollToIndex(TheCat(0), true);
    // Hiding the canvas cuts the flight short. The landing must still be reported, with its
    // last-cat flag, since the level would otherwise wait for it.
    canvas->Hide();
    Wait(0.2f);
    ASSERT_EQ(landings->size(), 1);
    EXPECT_TRUE(landings->front().IsLastCat);
}

TEST_F(GoalStrip, AHintedCellComesToTheMiddleAndItsNeighboursMakeRoom) {
    strip->FocusHintGoal(6, 0.5f);
    Wait(1);
    EXPECT_NEAR(Slot(6).Center().x, 645, 0.1);
    // Neighbouring cells stand 225.5 from the hinted one on either side.
    EXPECT_NEAR(Slot(5).Center().x, 645 - 225.5, 0.1);
    EXPECT_NEAR(Slot(7).Center().x, 645 + 225.5, 0.1);
}

TEST_F(GoalStrip, CollapsedItTakesFindsOnItsBarUntilTheFinishOpensAndPinsIt) {
    const auto changes = Record<GoalScrollViewCollapsedEvent>();
    TapCollapse();
    // The strip has slid above the top of the screen, so a find cannot be shown in its cell and
    // flies to the count on the bar instead.
    EXPECT_LE(Slot(0).max.y, 0);
    Find(0);
    EXPECT_LT(Distance(Touchdown(), canvas->Find("objectiveCountRect")->Position()), 110);

    GlobalBus().Fire<LevelFinishRibbonAppearedEvent>();
    canvas->Child(0).SetAnchoredY(300);
    // After the finish has opened the strip the button no longer collapses it. Only two changes
    // are recorded, the collapse and the reopening, and the strip returns to the top even after
    // its parent is moved.
    TapCollapse();
    EXPECT_NEAR(strip->GetNode().Position().y, 0, 0.1);
    ASSERT_EQ(changes->size(), 2);
    EXPECT_FALSE(changes->back().isCollapsed);
}

TEST_F(GoalStrip, TheScrollLessonEndsOnceByItselfOrAtThePlayersDrag) {
    Prefs::SetLevel(1);
    const auto ends = Record<ObjectiveScrollEvent>();
    GlobalBus().Fire<ObjectiveScrollTutorialReadyForInputEvent>();
    // Caught near the far point of the demonstration, with the row shifted left by 1320. Two
    // seconds later it is back and the end has been reported.
    Wait(1.75f);
    EXPECT_NEAR(Slot(0).min.x, LeftEdge - 1320, 2);
    Wait(2);
    EXPECT_NEAR(Slot(0).min.x, LeftEdge, 0.1);
    EXPECT_EQ(ends->size(), 1);

    GlobalBus().Fire<ObjectiveScrollTutorialReadyForInputEvent>();
    Wait(1);
    // A 20-pixel drag does not yet interrupt the lesson, but the move to 570 makes it 30 and does.
    Drag({600, 140}, {-20, 0});
    EXPECT_TRUE(strip->IsObjectiveScrollKickoffActive());
    InputFeed::FingerMove(0, {570, 140});
    Frame();
    EXPECT_FALSE(strip->IsObjectiveScrollKickoffActive());
    Wait(3);
    // The interrupted lesson reports its end once, and nothing more follows when its own time
    // would have run out.
    EXPECT_EQ(ends->size(), 2);

    Lift();
    GlobalBus().Fire<ObjectiveScrollTutorialReadyForInputEvent>();
    Wait(1);
    // The press comes from a mouse and does not move, yet it ends the lesson within a tenth of a
    // second, unlike a finger, which has to drag.
    InputFeed::FingerDown(0, {600, 140}, true);
    Wait(0.1f);
    EXPECT_EQ(ends->size(), 3) << "a mouse need only be held";
}

} // namespace
} // namespace lanternook
