#include "engine/scene/scene.h"
#include "game/levels/modules/game_module_initializer.h"
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 Middle{645, 1500};
constexpr const char* FindLine = "There's a cat! Tap it.";
constexpr const char* ZoomLine = "Spread two fingers to zoom in.";
constexpr const char* GoalsLine = "Swipe to see who's still hiding.";
constexpr const char* SwipeLine = "Drag the picture to look around.";
constexpr const char* HintLine = "Stuck? Try a free hint!";

class Onboarding : public Journey {
protected:
    /// The overlays speak of a mouse until the first touch.
    void WaitForFirstLesson() {
        WaitForState("TUTORIAL_FINDCAT");
        TapAt({20, 1500});
        WaitForText(FindLine);
    }

    static Vec2 MarkerOf(std::string_view overlay) { return Scene::Root().Find(overlay)->Find("marker")->Position(); }
    static bool IsDimmed() { return Scene::Root().Find("tutorialFadePanel")->IsActive(); }

    void LookAway() {
        SetFocus(false);
        Wait(0.2);
        SetFocus(true);
    }
};

TEST_F(Onboarding, LeadsThroughTheFirstLevelByTouch) {
    Start();
    WaitForFirstLesson();
    TapAt(MarkerOf("findCatTutorial"));
    EXPECT_EQ(CountCats("found"), 1);

    WaitForText(ZoomLine);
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
    EXPECT_NE(Pref("zorla_tutorial_objective_scroll"), 1);
}

TEST_F(Onboarding, SurvivesARestartAndTheLossOfFocusAtAnyMoment) {
    Start();
    WaitForFirstLesson();
    FindCats(1);
    WaitForText(ZoomLine);
    KillAndRestart();
    WaitForFirstLesson();
    EXPECT_EQ(CountCats("found"), 0);

    LookAway();
    TapAt(MarkerOf("findCatTutorial"));
    SetFocus(false);
    Wait(1);
    SetFocus(true);
    WaitForState("TUTORIAL_ZOOM");
    LookAway();
    WaitForText(ZoomLine);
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
    Wait(11);
    EXPECT_THAT(Texts(), Not(Contains(HintLine)));
    Tap("closeButton");
    WaitForText(HintLine);
    LookAway();
    TapAt(Middle);
    WaitForState("IDLE");
    EXPECT_FALSE(IsDimmed());
}

TEST_F(Onboarding, TheSettingsStayShutUntilTheLessonsAreOverAndLeavingEndsTheHintLesson) {
    Start();
    WaitUntil("the first lesson", [this] {
        EXPECT_THAT(Buttons(), Not(Contains("inGameSettingsButton")));
        return See()["state"] == Json("TUTORIAL_FINDCAT");
    });
    FindCats(3);
    Tap("inGameSettingsButton");
    Tap("homeButton");
    EnterLevel();
    EXPECT_EQ(Pref("zorla_tutorial_hint"), 1);
    EXPECT_EQ(CountCats("found"), 3);
    FindCats(1);
}

TEST_F(Onboarding, TearingDownALessonAsItFadesInLeavesNothingBehind) {
    Start();
    WaitForFirstLesson();
    FindCats(2);
    WaitForState("TUTORIAL_SWIPE");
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
    EXPECT_EQ(Pref("zorla_tutorial_hint"), 1);
}

TEST_F(Onboarding, APlayerWhoNeverZoomsIsShownHowOnALaterLevel) {
    const Json::Map lesson{{"starting_level", 2}, {"cat_found_time_difference", 2}};
    Start(
        {.prefs = PlayerAt(2, {{"zorla_tutorial_zoom", 0}}), .remote = Json::Map{{"zoom_tutorial_parameter", lesson}}});
    EnterLevel();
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

} // namespace
} // namespace lanternook
