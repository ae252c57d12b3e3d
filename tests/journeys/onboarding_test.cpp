/*
 * Takes a new player through the first level's lessons by touch, and a later one through the zoom
 * lesson that was missed. Each lesson is recognised by its line on screen or by the state of the
 * level, and ended by the gesture it asks for, aimed at the marker of its overlay. Around that,
 * the tests kill the game, take its focus away, open the settings or tear the level down, and
 * check which lessons come again, what is stored as learnt and that no dimming stays behind.
 */
#include "engine/scene/scene.h"
#include "game/levels/modules/game_module_initializer.h"
#include "journeys/journey.h"

#include <array>

namespace lanternook {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 Middle{645, 1500};
// Two lessons share this line, the first find and the one after the zoom, so the line alone does
// not tell which of them is showing.
constexpr const char* FindLine = "There's a cat! Tap it.";
constexpr const char* ZoomLine = "Spread two fingers to zoom in.";
constexpr const char* GoalsLine = "Swipe to see who's still hiding.";
constexpr const char* SwipeLine = "Drag the picture to look around.";
constexpr const char* HintLine = "Stuck? Try a free hint!";

class Onboarding : public Journey {
protected:
    /// The overlays speak of a mouse until the first touch.
    void WaitForFirstLesson() {
        // The state comes first, as the tap has to land while the lesson is up. It falls near the
        // left edge and finds no cat, but it is the touch that turns the line into the one waited
        // for next.
        WaitForState("TUTORIAL_FINDCAT");
        TapAt({20, 1500});
        WaitForText(FindLine);
    }

    // Reads the position at the moment of the call, so call it once the overlay is showing.
    static Vec2 MarkerOf(std::string_view overlay) { return Scene::Root().Find(overlay)->Find("marker")->Position(); }
    static bool IsDimmed() { return Scene::Root().Find("tutorialFadePanel")->IsActive(); }

    void LookAway() {
        SetFocus(false);
        Wait(0.2);
        SetFocus(true);
    }

    /// The first level's lessons in their order, each with its line and what a player does to end it.
    enum Lesson { FindFirstCat, Zoom, FindZoomedCat, Goals, Pan, Hint };
    // The enum's order is the order of play. It also indexes the table of lines and decides which
    // lessons remain after a restart, so a new lesson needs its place in the enum, here, in that
    // table and in Learn.
    static constexpr std::array Lessons{FindFirstCat, Zoom, FindZoomedCat, Goals, Pan, Hint};

    void WaitForLesson(Lesson lesson) {
        static constexpr std::array Lines{FindLine, ZoomLine, FindLine, GoalsLine, SwipeLine, HintLine};
        WaitForText(Lines[lesson]);
    }

    void Learn(Lesson lesson) {
        // The wait comes before the gesture because the markers are read only when their lesson
        // shows, and a gesture made too early would not count for it.
        WaitForLesson(lesson);
        switch (lesson) {
        case FindFirstCat:
        case FindZoomedCat: return TapAt(MarkerOf("findCatTutorial"));
        case Zoom: return Pinch(MarkerOf("zoomCatTutorial"), 300);
        case Goals: return Drag({900, 360}, {400, 360});
        case Pan: return Drag(Middle, Middle + Vec2{200, 0});
        case Hint: return Tap("hintButton");
        }
    }

    /// A player at level 2 who has never zoomed, and whom the zoom lesson waits for two seconds after a find.
    void StartAtLevelTwoWithTheZoomLessonDue() {
        const Json::Map lesson{{"starting_level", 2}, {"cat_found_time_difference", 2}};
        // PlayerAt marks the tutorials as seen, so the 0 on top makes the zoom lesson due again.
        Start({.prefs = PlayerAt(2, {{"zorla_tutorial_zoom", 0}}),
               .remote = Json::Map{{"zoom_tutorial_parameter", lesson}}});
        EnterLevel();
    }
};

TEST_F(Onboarding, LeadsThroughTheFirstLevelByTouch) {
    Start();
    WaitForFirstLesson();
    TapAt(MarkerOf("findCatTutorial"));
    EXPECT_EQ(CountCats("found"), 1);

    WaitForText(ZoomLine);
    // The same pinch is made twice, first 700 units off the marker and then on it, so only the
    // place can explain why the second one ends the lesson.
    Pinch(MarkerOf("zoomCatTutorial") + Vec2{0, 700}, 300);
    Wait(0.2);
    EXPECT_THAT(Texts(), Contains(ZoomLine)) << "a pinch far from the overlay does not count";
    Pinch(MarkerOf("zoomCatTutorial"), 300);
    WaitForText(FindLine);
    TapAt(MarkerOf("findCatTutorial"));
    EXPECT_EQ(CountCats("found"), 2);

    WaitForText(GoalsLine);
    Drag({900, 360}, {400, 360});
    WaitForText(SwipeLine);
    // The tutorial is stored as done by the pan and not before, which is why a restart at an
    // earlier lesson begins again from the first.
    EXPECT_NE(Pref("zorla_tutorial"), 1);
    Drag(Middle, Middle + Vec2{200, 0});
    EXPECT_EQ(Pref("zorla_tutorial"), 1);

    WaitForText(HintLine);
    Tap("hintButton");
    WaitUntil("a hint", [this] { return CountCats("hinted") == 1; });
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(Pref("zorla_tutorial_hint"), 1);
    FindCats();
    WaitForButton("levelEndNextButton");
    // Finishing the first level does not mark this tutorial as done, though the player has swiped
    // the same strip.
    EXPECT_NE(Pref("zorla_tutorial_objective_scroll"), 1);
}

TEST_F(Onboarding, SurvivesARestartAndTheLossOfFocusAtAnyMoment) {
    Start();
    WaitForFirstLesson();
    FindCats(1);
    WaitForText(ZoomLine);
    KillAndRestart();
    // The cat found before the kill is gone as well: the level starts over, not just its lesson.
    WaitForFirstLesson();
    EXPECT_EQ(CountCats("found"), 0);

    LookAway();
    TapAt(MarkerOf("findCatTutorial"));
    // The focus goes right after the tap, on the way from one lesson to the next, and stays away
    // for a second. The zoom lesson must still follow.
    SetFocus(false);
    Wait(1);
    SetFocus(true);
    WaitForState("TUTORIAL_ZOOM");
    LookAway();
    WaitForText(ZoomLine);
    // Five plain taps on the picture must leave the zoom lesson standing, as it asks for a pinch.
    for (int press = 0; press < 5; ++press) {
        EXPECT_THAT(Texts(), Contains(ZoomLine));
        TapAt(Middle);
    }
    LookAway();
    WaitForText(FindLine);
    LookAway();
    TapAt(MarkerOf("findCatTutorial"));
    LookAway();
    WaitForText(GoalsLine);
    LookAway();
    WaitUntil("the strip's own slide to end", [] { return !IsDimmed(); });
    LookAway();
    WaitForText(SwipeLine);
    LookAway();
    Drag(Middle, Middle + Vec2{200, 0});

    Tap("inGameSettingsButton");
    // Longer than the hint lesson takes to come up in play. It must hold back while the settings
    // are open and appear once they are closed.
    Wait(11);
    EXPECT_THAT(Texts(), Not(Contains(HintLine)));
    Tap("closeButton");
    WaitForText(HintLine);
    LookAway();
    // A tap on the picture instead of the hint button ends the lesson too, and the dimming goes
    // with it.
    TapAt(Middle);
    WaitForState("IDLE");
    EXPECT_FALSE(IsDimmed());
}

TEST_F(Onboarding, TheSettingsStayShutUntilTheLessonsAreOverAndLeavingEndsTheHintLesson) {
    Start();
    WaitUntil("the first lesson", [this] {
        // Checked each time the condition is tried, so the button may not show up even briefly
        // before the first lesson.
        EXPECT_THAT(Buttons(), Not(Contains("inGameSettingsButton")));
        return See()["state"] == Json("TUTORIAL_FINDCAT");
    });
    FindCats(3);
    Tap("inGameSettingsButton");
    Tap("homeButton");
    EnterLevel();
    // Leaving for home counts as having had the hint lesson, while the three finds are kept for
    // the return.
    EXPECT_EQ(Pref("zorla_tutorial_hint"), 1);
    EXPECT_EQ(CountCats("found"), 3);
    FindCats(1);
}

TEST_F(Onboarding, TearingDownALessonAsItFadesInLeavesNothingBehind) {
    Start();
    WaitForFirstLesson();
    FindCats(2);
    WaitForState("TUTORIAL_SWIPE");
    // Asserted so that the teardown really meets a lesson with the screen dimmed. The second that
    // follows gives a fade left running the time to dim it again.
    ASSERT_TRUE(IsDimmed());
    Scene::Root().Find("levelWorld")->GetComponent<GameModuleInitializer>().DestructAll();
    Wait(1);
    EXPECT_FALSE(IsDimmed());
    EXPECT_THAT(Texts(), Not(Contains(SwipeLine)));

    Restart();
    WaitForFirstLesson();
}

TEST_F(Onboarding, ALevelWonBeforeTheHintLessonStoresItAsDone) {
    Start();
    WaitForFirstLesson();
    FindCats();
    WaitForButton("levelEndNextButton");
    // The hint lesson was never shown here; winning the level is what stores it.
    EXPECT_EQ(Pref("zorla_tutorial_hint"), 1);
}

TEST_F(Onboarding, APlayerWhoNeverZoomsIsShownHowOnALaterLevel) {
    StartAtLevelTwoWithTheZoomLessonDue();
    // Longer than the two seconds after which the lesson is due, so a timer that ran from the
    // level's start would have shown it by now.
    Wait(3);
    EXPECT_THAT(Texts(), Not(Contains(ZoomLine))) << "its timer starts at the first find";
    FindCats(1);
    WaitForText(ZoomLine);
    Pinch(MarkerOf("zoomCatTutorial"), 300);
    WaitForState("IDLE");
    EXPECT_EQ(Pref("zorla_tutorial_zoom"), 1);
    EXPECT_FALSE(IsDimmed());
    FindCats(1);
}

TEST_F(Onboarding, ARestartAtAnyLessonLeavesTheFirstLevelPlayableToItsEnd) {
    const TemporaryFolder players;
    for (const Lesson stop : Lessons) {
        SCOPED_TRACE(stop);
        // A folder for each stopping point makes every round a new player, whatever the rounds
        // before have stored.
        Start({.playerFolder = players / std::to_string(stop)});
        WaitForFirstLesson();
        for (const Lesson lesson : Lessons) {
            if (lesson == stop)
                break;
            // Learns only the lessons before the stop, so the kill comes with the line of `stop`
            // on screen and its gesture not yet made.
            Learn(lesson);
        }
        WaitForLesson(stop);
        KillAndRestart();

        // Nothing is kept before the pan lesson has been learnt; after it, only the hint is still to come.
        const Lesson resumed = stop == Hint ? Hint : FindFirstCat;
        if (resumed == FindFirstCat) {
            WaitForFirstLesson();
            EXPECT_EQ(CountCats("found"), 0);
        } else {
            EnterLevel();
        }
        // Stopped at the hint, only the hint is learnt here; stopped anywhere earlier, all six are
        // learnt again from the first.
        for (const Lesson lesson : Lessons)
            if (lesson >= resumed)
                Learn(lesson);
        WaitUntil("the hint", [this] { return CountCats("hinted") == 1; });
        FindCats();
        WaitForButton("levelEndNextButton");
    }
}

TEST_F(Onboarding, TheZoomLessonOfALaterLevelWaitsOutTheSettingsAndTheLossOfFocus) {
    StartAtLevelTwoWithTheZoomLessonDue();
    FindCats(1);
    Tap("inGameSettingsButton");
    Wait(3);
    Tap("closeButton");
    // Together with the time in the settings this is well over the two seconds, yet no lesson
    // comes: opening the settings ended the wait, and a new find is needed to start it again.
    Wait(3);
    EXPECT_THAT(Texts(), Not(Contains(ZoomLine))) << "time in the settings does not count";

    FindCats(1);
    WaitForState("TUTORIAL_ZOOM");
    // The focus goes before the line is up, and the lesson is given up with the level back at
    // IDLE. Once the line is showing, as further down, the same loss leaves the lesson in place.
    LookAway();
    WaitForState("IDLE");
    Wait(3);
    EXPECT_THAT(Texts(), Not(Contains(ZoomLine))) << "an abandoned pan waits for a new find";

    FindCats(1);
    WaitForText(ZoomLine);
    LookAway();
    EXPECT_THAT(Texts(), Contains(ZoomLine));
    Pinch(MarkerOf("zoomCatTutorial"), 300);
    WaitForState("IDLE");
    EXPECT_EQ(Pref("zorla_tutorial_zoom"), 1);
    EXPECT_FALSE(IsDimmed());
    FindCats();
    WaitUntil("the win", [this] { return Pref("zorla_level") == 3; });
}

} // namespace
} // namespace lanternook
