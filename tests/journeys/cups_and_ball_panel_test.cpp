/*
 * Opens the cups and ball panel straight over a running level and plays it through to a win, a
 * surrender, a rescue by video and a walk home. OpenPanel starts the level and then fires the
 * event of the play button, so no popup has to be passed first. Rules sets the stages, their
 * rewards and the lives, on which the number of picks in a test depends.
 */
#include "game/foundation/events/event_bus.h"
#include "game/levels/events/level_events.h"
#include "journeys/level_journey.h"

namespace lanternook {
namespace {

constexpr const char* Progress = "zorla_cups_and_ball_reward_progress";

class CupsPanelJourney : public LevelJourney {
protected:
    void OpenPanel(const Json::Map& prefs, const Json::Map& remote) {
        Play(prefs, remote);
        GlobalBus().Fire<MiniGamePlayButtonClickedEvent>({MiniGameType::CUPSANDBALL});
    }

    // A track lists stages with their rewards: "1-H|2,2-R|1+H|10" gives 2 hints at stage 1, and
    // one R and 10 hints at stage 2.
    static Json::Map Rules(const char* track, int lives) {
        return {{"reward_progress", track}, {"speed_parameter", "40"}, {"life_count", lives}};
    }
};

TEST_F(CupsPanelJourney, AFirstRunIsExplainedAndEndsAtTheLastStage) {
    OpenPanel({{"zorla_hint", 0}}, {{"cups_and_ball_parameter", Rules("1-H|2,2-R|1+H|10", 1)}});
    Tap("tutorialTapToContinueButton");
    Tap("tutorialTapToContinueButton");
    Tap("shuffleButton");
    Tap("box2");
    Wait(3);
    EXPECT_EQ(Pref("zorla_hint"), 2);
    Tap("shuffleButton");
    Tap("box2");
    WaitForPopup("GiftBoxRewardClaimPopup");
    Wait(5);
    EXPECT_EQ(Pref(Progress), 2);
    // Both stages together: 2 + 10 = 12 hints, from none at the start.
    EXPECT_EQ(Pref("zorla_hint"), 12);
}

TEST_F(CupsPanelJourney, GrabAndGoGoesOnUntilTheLastLifeAndCanBeGivenUp) {
    // A success chance of 0 makes both picks miss, and the two lives are gone after them.
    OpenPanel({{"zorla_cups_and_ball_introduction_tutorial", 1}, {"zorla_cups_and_ball_press_tutorial", 1}},
              {{"cups_and_ball_parameter", Rules("2-R|9,6-H|5,10-R|15+H|10", 2)},
               {"cups_and_ball_variant_parameter", Json::Map{{"is_active", true}, {"success_chance", "0"}}}});
    Tap("box1");
    Tap("box2");
    WaitForButton("giveUpButton");
    EXPECT_EQ(Pref("zorla_cups_and_ball_life_count"), 0);
    Tap("giveUpButton");
    WaitForPopup("CupsAndBallFailPopup");
    // The first tap only opened the popup. The run is given up by the button of the same name
    // inside it.
    Tap("giveUpButton");
    Wait(5);
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("cupsSettingsButton")));
}

TEST_F(CupsPanelJourney, AVideoRestoresALifeAndTheSettingsLeadHome) {
    OpenPanel({{"zorla_cups_and_ball_introduction_tutorial", 1}, {"zorla_cups_and_ball_press_tutorial", 1}},
              {{"cups_and_ball_parameter", Rules("2-R|9", 1)}});
    Set({{"rewarded", "pay"}});
    Tap("shuffleButton");
    Tap("box1");
    Tap("giveUpButton");
    WaitForPopup("CupsAndBallFailPopup");
    Tap("watchButton");
    WaitForButton("shuffleButton");
    // The run began with one life and lost it, so the video has brought back exactly one.
    EXPECT_EQ(Pref("zorla_cups_and_ball_life_count"), 1);

    Tap("cupsSettingsButton");
    Tap("homeButton");
    Wait(5);
    EXPECT_THAT(Buttons(), testing::Contains("playButton"));
}

} // namespace
} // namespace lanternook
