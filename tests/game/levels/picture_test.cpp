/*
 * Plays touch, wheel and event input into a started level and checks where its picture stands, how
 * large it is and whether it still covers the view. The fixture starts a level in its constructor,
 * and its helpers turn seconds into frames of a chosen rate, so that one gesture can be compared
 * across frame rates. Input goes in through InputFeed, works as frames run, and is read back from
 * the picture, the camera, the game state and recorded events. Zooms and flicks go on after their
 * input ends, so tests that want the resting place wait first.
 */
#include "support/picture_test.h"

#include "engine/core/screen.h"
#include "game/foundation/popups/popup_events.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/level_ui/opening/level_start_zoom_interruption.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/find/find_cat_controller.h"
#include "game/levels/picture/picture_animations.h"
#include "game/levels/picture/picture_bounds.h"
#include "game/levels/picture/sprite_swipe.h"

namespace lanternook {
namespace {

using enum GameStateType;

class MovingPicture : public PictureTest {
protected:
    MovingPicture() { Start(); }

    float Scale() const { return Picture().Scale().x; }
    // The range of positions the picture may take, not the area it fills: tests set its position
    // to min or max to push it against an edge. Ask again after a change of scale, since a larger
    // picture has further to go.
    Rect Limits() const { return SpriteRendererExtension::GetBoundsInWorldPos(level->spriteRenderer); }
    bool CoversView() const {
        const Rect view = Camera::Main().View();
        // The view is shrunk by a thousandth because a picture resting exactly at its limit may
        // miss the edge by a rounding error.
        return level->spriteRenderer->Bounds().Contains(Rect::Around(view.Center(), view.Size() * 0.999f));
    }

    static void Run(float seconds, int rate) {
        // Rounded, because a product just under a whole number would lose a frame if truncated. 2
        // seconds at 120 make 240 frames.
        for (long frame = std::lround(seconds * float(rate)); frame > 0; --frame)
            Frame(1 / float(rate));
    }

    static void Roll(Vec2 pointer, float notches, int rate = 60) {
        // The wheel turns once, then a full second passes, so callers read the scale after the
        // zoom has settled.
        InputFeed::Wheel(pointer, {0, notches});
        Run(1, rate);
    }

    /// How far the picture glides after a flick of 1500 pixels a second, from a mouse that reports at its own rate.
    float Glide(int rate, int reportRate) {
        // Centred first, so that no earlier glide leaves the picture near an edge that would cut
        // this one short.
        Picture().SetPosition({});
        InputFeed::FingerDown(0, Middle, true);
        for (int frame = 0; frame <= rate / 4; ++frame) {
            // Integer division holds the pointer still until the mouse reports again. At 120
            // frames and 60 reports every second frame sees no movement; at 60 frames and 125
            // reports a frame brings 2 reports or sometimes 3, which is 24 or 36 pixels.
            const int reports = frame * reportRate / rate;
            InputFeed::FingerMove(0, Middle + Vec2{0, 1500 * float(reports) / float(reportRate)});
            Frame(1 / float(rate));
        }
        // Taken before the lift, so the drag's own travel is left out of the result.
        const float released = Picture().Position().y;
        Lift();
        Run(2, rate);
        return Picture().Position().y - released;
    }
};

TEST_F(MovingPicture, ADragPansAndItsReleaseIsNeverATap) {
    const auto swipes = Record<SpriteSwipeEvent>();
    // Fifteen pixels still count as holding still: nothing moves and no swipe is reported.
    Drag(Middle, {15, 0});
    Lift();
    EXPECT_EQ(Picture().Position(), Vec2{});
    EXPECT_TRUE(swipes->empty());

    Drag(Middle, {100, 0});
    const float before = OnScreen({}).x;
    InputFeed::FingerMove(0, Middle + Vec2{200, 0});
    // The finger rests here, so the speed it had before must not turn into a flick at the lift.
    Wait(0.2f);
    EXPECT_NEAR(OnScreen({}).x - before, 130, 0.1);

    const Vec2 held = Picture().Position();
    Lift();
    // SWIPE outlasts the lift until the next frame, so code that looks at the state as the finger
    // lifts does not take it for a tap.
    EXPECT_TRUE(state.Is(SWIPE));
    Frame();
    EXPECT_TRUE(state.Is(IDLE));
    Wait(1);
    EXPECT_EQ(Picture().Position(), held) << "a finger that had stopped does not flick";
    EXPECT_EQ(swipes->size(), 1);
}

TEST_F(MovingPicture, AFlickGlidesAsFarAtAnyFrameRateAndStopsAtTheEdge) {
    const float usual = Glide(60, 60);
    // 1500 pixels a second are 25 in a sixtieth of a second. The view's height over its height in
    // pixels turns them into world units.
    EXPECT_NEAR(usual, 7 * 25 * Camera::Main().View().Height() / Camera::Main().PixelRect().Height(), 0.01);
    EXPECT_NEAR(Glide(120, 120), usual, 0.01);
    // When reports and frames do not match, single frames look faster or slower than the hand,
    // hence a quarter's leeway here.
    EXPECT_NEAR(Glide(120, 60), usual, usual / 4);
    EXPECT_NEAR(Glide(60, 125), usual, usual / 4);

    Drag(Middle, {-600, 0}, 4);
    Lift();
    Wait(2);
    EXPECT_FLOAT_EQ(Picture().Position().x, Limits().min.x);
    EXPECT_TRUE(CoversView());
}

TEST_F(MovingPicture, ItsCornersCanBeReachedWithOrWithoutAGoalStrip) {
    for (const GameType type : {GameType::GLIMMERLY, GameType::NORMAL}) {
        GlobalBus().Fire<LevelCreatedEvent>({properties.gameState, level, false, type});
        Picture().SetPosition(Limits().min);
        // At its lowest and leftmost the picture's upper right corner must meet the screen's. The
        // picture is 25 by 42 units about its centre, hence {12.5, 21}.
        EXPECT_LT(Distance(OnScreen({12.5f, 21}), Screen::Size()), 1);
    }
}

TEST_F(MovingPicture, TheOnboardingsGateLastsUntilTheFingerLifts) {
    SpriteSwipe::SuppressBackgroundPanUntilPrimaryPointerUp();
    Drag(Middle, {200, 0});
    Lift();
    EXPECT_EQ(Picture().Position(), Vec2{});
    // The lift above ended the suppression, so the same drag now pans.
    Drag(Middle, {200, 0});
    EXPECT_GT(Picture().Position().x, 1);
}

TEST_F(MovingPicture, ANotchOfTheWheelZoomsAlikeAboutThePointerAtAnyFrameRate) {
    const Vec2 spot{2, 3};
    const Vec2 pointer = OnScreen(spot);
    for (const int rate : {30, 60, 120}) {
        const auto zooms = Record<BackgroundZoomedEvent>();
        Roll(pointer, 3, rate);
        // Notches add 0.12 each and do not compound: 1 + 3 * 0.12 is 1.36, where 1.12 cubed would
        // be 1.40.
        EXPECT_NEAR(Scale(), 1.36, 0.005) << rate;
        EXPECT_LT(Distance(OnScreen(spot), pointer), 1) << rate;
        Roll(pointer, -3, rate);
        EXPECT_NEAR(Scale(), 1, 0.005) << rate;
        EXPECT_TRUE(state.Is(IDLE));
        // One event for each turn of the wheel, however many notches or frames it took.
        EXPECT_EQ(zooms->size(), 2);
    }
}

TEST_F(MovingPicture, ZoomKeepsToItsLimitsAndNeverUncoversTheView) {
    Roll({50, 2700}, 30);
    EXPECT_FLOAT_EQ(Scale(), 1.8f);
    Roll({1200, 900}, -30);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(CoversView());

    content.picture = SpriteOfSize({25, 25});
    Start();
    Roll(Middle, -30);
    // The lower limit depends on the picture: this one is 25 units high instead of 42 and may
    // shrink only to 20, a scale of 0.8.
    EXPECT_NEAR(Scale(), 0.8, 0.001);
}

TEST_F(MovingPicture, ADragTakesOverFromTheWheelAtOnce) {
    InputFeed::Wheel(Middle, {0, 1});
    Wait(0.1f);
    const Vec2 before = Picture().Position();
    Drag(Middle, {10, 0});
    EXPECT_TRUE(state.Is(IDLE)) << "it has not strayed from this press, whatever the last one was";
    InputFeed::FingerMove(0, Middle + Vec2{200, 0});
    Frame();
    EXPECT_GT(Picture().Position().x, before.x + 1);
}

TEST_F(MovingPicture, AClickRightAfterTheWheelFindsItsCat) {
    TutorialManager::SetFindCatTutorialShown();
    Add<GlimmerlyFindCatController>();
    Start();
    const auto finds = Record<CatFoundEvent>();
    // Worked out before the zoom and still right during it, because the zoom holds the point under
    // the pointer in place.
    const Vec2 pointer = OnScreen(TheCat(2).catPosition);
    InputFeed::Wheel(pointer, {0, 2});
    Wait(0.15f);
    Drag(pointer, {}, 4);
    Lift();
    EXPECT_EQ(finds->size(), 1);
}

TEST_F(MovingPicture, OnlyZoomingInInterruptsTheOpening) {
    state.ChangeTo(LEVELSTART);
    Roll(Middle, -2);
    EXPECT_TRUE(state.Is(LEVELSTART));
    EXPECT_EQ(Scale(), 1);
    Roll(Middle, 2);
    EXPECT_TRUE(LevelStartZoomInterruption::IsInterrupted());
    EXPECT_GT(Scale(), 1.1);
}

TEST_F(MovingPicture, TheZoomLessonTakesOnlyZoomingInAndTheWheelAnywhereAndReportsOnce) {
    const auto reports = Record<TutorialCatZoomedEvent>();
    zoomOverlay->SetPosition(Middle);
    state.ChangeTo(TUTORIAL_ZOOM);
    Roll(Middle, -2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(reports->empty());

    // Away from the overlay's position the wheel counts too. Both turns zoom, 1 + 2 * 0.12, but
    // only one report is sent.
    Roll(Middle + Vec2{500, 200}, 1, 120);
    Roll(Middle, 1);
    EXPECT_NEAR(Scale(), 1.24, 0.005);
    EXPECT_EQ(reports->size(), 1);
    EXPECT_TRUE(state.Is(TUTORIAL_ZOOM));
}

TEST_F(MovingPicture, CollapsingTheStripHoldsThePictureStillUnlessThatWouldUncoverTheView) {
    const Vec2 spot{2, 3};
    const Vec2 before = OnScreen(spot);
    const float bottom = Camera::Main().PixelRect().min.y;
    for (const bool isCollapsed : {true, false}) {
        GlobalBus().Fire<GoalScrollViewCollapsedEvent>({isCollapsed});
        Wait(0.4f);
        EXPECT_NEAR(Camera::Main().PixelRect().min.y, isCollapsed ? bottom - 268 : bottom, 0.1);
        EXPECT_LT(Distance(OnScreen(spot), before), 0.1);
    }

    // At its highest and rightmost the picture's lower edge meets the view's, so when the view
    // grows downwards the picture has to give up its place to keep it covered.
    Picture().SetPosition(Limits().max);
    GlobalBus().Fire<GoalScrollViewCollapsedEvent>({true});
    Wait(0.4f);
    EXPECT_TRUE(CoversView());
}

TEST_F(MovingPicture, TheTourGoesRoundTheBorderAndGivesWay) {
    const auto reports = Record<BackgroundScanStateChangedEvent>();
    GlobalBus().Fire<OnBackgroundScanButtonClickedEvent>();
    Rect visited;
    // A tour reports its start and its end. The cap on frames keeps one that never ends from
    // hanging the test.
    for (int frame = 0; frame < 3000 && reports->size() < 2; ++frame) {
        Frame();
        visited = {Min(visited.min, Picture().Position()), Max(visited.max, Picture().Position())};
        ASSERT_TRUE(CoversView());
    }
    // The box round the positions passed equals the whole range allowed at scale 0.9, so the tour
    // touched all four of its sides.
    EXPECT_EQ(visited, SpriteRendererExtension::GetBoundsAtScale(*level->spriteRenderer, 0.9f));
    EXPECT_NEAR(Scale(), 0.6, 0.001);

    const std::function<void()> interruptions[] = {[] { GlobalBus().Fire<OnBackgroundScanButtonClickedEvent>(); },
                                                   [] { GlobalBus().Fire<PopupOpenedEvent>({}); },
                                                   [this] { state.ChangeTo(HINT); }};
    for (const auto& interrupt : interruptions) {
        reports->clear();
        GlobalBus().Fire<OnBackgroundScanButtonClickedEvent>();
        Wait(0.3f);
        interrupt();
        // Read before another frame runs: the tour must stop at the interruption itself.
        const Vec2 stopped = Picture().Position();
        Wait(1);
        EXPECT_EQ(Picture().Position(), stopped);
        ASSERT_EQ(reports->size(), 2);
        EXPECT_FALSE(reports->back().isScanning);
    }
}

TEST_F(MovingPicture, TheScanIsIntroducedOnceAfterTenSecondsWithoutAFindHoweverOftenTheLevelWasRetried) {
    const auto introductions = Record<BackgroundScanTutorialWillOpenEvent>();
    Start();
    Picture().SetScale(0.6f);
    Wait(9);
    // The find starts the count again, so 9 seconds on either side of it never make ten.
    Find(0);
    Wait(9);
    Picture().SetScale(1);
    Wait(2);
    EXPECT_TRUE(introductions->empty());

    // By now 11 seconds have passed without a find, but at scale 1 nothing opened. Zoomed out
    // again, the picture gets its introduction in the next frame.
    Picture().SetScale(0.6f);
    Frame();
    EXPECT_EQ(introductions->size(), 1);
    Start();
    Picture().SetScale(0.6f);
    Wait(11);
    EXPECT_EQ(introductions->size(), 1);
}

TEST_F(MovingPicture, APanOfAHintOrALessonTakesItsTimeByTheDistanceAndRestsBeforeItCompletes) {
    struct Case {
        float distance;
        bool isIntroPan;
        float seconds;
    };
    for (const auto& [distance, isIntroPan, seconds] :
         {Case{30, false, 1}, Case{7.5f, false, 0.5f}, Case{1, true, 0.5f}, Case{21, true, 2.85f},
          Case{10.5f, true, 2}}) {
        SCOPED_TRACE(testing::Message() << distance << (isIntroPan ? " lesson" : " hint"));
        Picture().SetPosition({});
        Picture().SetScale(1.8f);
        // Shared with the callback, so the flag lives as long as whichever of the two needs it
        // last.
        const auto isDone = std::make_shared<bool>();
        const auto pan = New<BackgroundMoveAnimation>(level->backgroundTransform);
        pan->Prepare();
        pan->OnComplete(Unbound([isDone] { *isDone = true; }));
        if (isIntroPan)
            pan->UseZoomTutorialIntroPan();
        pan->targetPosition = {0, distance};
        pan->Animate();

        // The hint over 30 units is still short of its target at 0.95 seconds, exactly there but
        // not complete at 1.05, and complete by 1.15.
        Wait(seconds - 0.05f);
        EXPECT_LT(Picture().Position().y, distance);
        Wait(0.1f);
        EXPECT_EQ(Picture().Position().y, distance);
        EXPECT_FALSE(*isDone);
        Wait(0.1f);
        EXPECT_TRUE(*isDone);
        EXPECT_FLOAT_EQ(Scale(), 1.8f) << "a lesson leans in no further than the greatest zoom";
    }
}

TEST_F(MovingPicture, AHintZoomsOutWithoutUncoveringTheView) {
    Picture().SetScale(1.8f);
    Picture().SetPosition(Limits().max);
    const auto isDone = std::make_shared<bool>();
    auto zoomOut = New<HintZoomOutAnimation>(level->spriteRenderer);
    zoomOut->targetCat = TheCat(4);
    // The test gives up its own pointer as it calls Play, so the animation has to run to its end
    // without being held here.
    std::exchange(zoomOut, nullptr)->Play(Unbound([isDone] { *isDone = true; }));
    for (int frame = 0; frame < 45; ++frame) {
        Frame();
        ASSERT_TRUE(CoversView());
    }
    EXPECT_TRUE(*isDone);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

} // namespace
} // namespace lanternook
