/*
 * Plays the weekly event of hard levels through its rewards, its fail popups, its lives and
 * obstacles, and the ways in and out of it. Arrive() starts a player with the event's popup open,
 * Play() goes from that popup into an idle level, and Win() finishes the level and ends at the
 * popup again, so the three can be chained. Stored values, popups, texts and the level seen by
 * LevelSight are then compared. The clock decides whether the event is on, so tests move it to
 * leave the window or reach the next week.
 */
#include "drive/level_sight.h"
#include "engine/ui/inspect.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "game/levels/model/level_builder.h"
#include "journeys/level_journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Where on the screen an obstacle is, clear of the buttons.
std::optional<Vec2> FindObstacle() {
    // The screen is probed every 20 pixels and the first hit is taken. The answer holds for the
    // camera as it is now, so callers ask again before each tap.
    constexpr float Step = 20;
    const Camera& camera = Camera::Main();
    const Rect screen = camera.PixelRect();
    for (float y = screen.min.y; y < screen.max.y; y += Step)
        for (float x = screen.min.x; x < screen.max.x; x += Step) {
            const Vec2 point{x, y};
            // A point that also hits the user interface is passed over, because a tap there would
            // go to the button and not to the obstacle.
            if (BoxCollider::At(camera.ScreenToWorld(point), ObstacleLayer) && !HitTest(point))
                return point;
        }
    return std::nullopt;
}

class WeeklyEventJourney : public Journey {
protected:
    // Above the first level of the event, 2, and of the daily game, 4, so both are open to this
    // player.
    static constexpr int Level = 12;

    /// An event of two wins that is running at the journey's start.
    static Json::Map Event(const Json::Map& changes = {}, const char* levels = "h-81,h-82,h-83") {
        // In reward_progress the first win pays two hints and the second an epic cat: a player
        // with 4 hints has 6 after claiming the first tier.
        Json::Map event{
            {"is_active", true},           {"start_week_day", "Friday"}, {"end_week_day", "Sunday"},
            {"start_day_hour", 8},         {"end_day_hour", 24},         {"starting_level", 2},
            {"is_timer_active", true},     {"start_time_duration", 600}, {"is_rocket_enable", true},
            {"extra_gained_duration", 45}, {"total_epic_cat_count", 20}, {"reward_progress", "1-H|2,2-EC|1"}};
        // A changed key replaces the whole default value, so a new reward_progress has to list all
        // of its tiers.
        for (const auto& [key, value] : changes)
            event[key] = value;
        // The event draws on the entries marked "h-". A list without any, such as "81,82,83",
        // gives a week that cannot be played.
        const Json::Map section{{"section_id", 1}, {"levels", levels}};
        return {{"hard_level_event_parameter", event}, {"section_parameters", Json::Map{{"1", section}}}};
    }

    /// The week's popup is open on the home screen.
    void Arrive(const Json::Map& remote = Event(), Json::Map prefs = {}) {
        // With the tutorial marked as done the popup opens at home by itself. Without the mark the
        // event is first introduced at a level's end.
        prefs["zorla_hard_level_event_tutorial"] = 1;
        Start({.prefs = PlayerAt(Level, prefs), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
        WaitForPopup("HardLevelEventPopup");
    }

    void Play() {
        WaitForPopup("HardLevelEventPopup");
        Wait(1);
        Tap("playButton");
        // Coming from a finished level, the old picture still counts its finds. Waiting for zero
        // makes sure that the IDLE awaited next belongs to the new picture.
        WaitUntil("a fresh picture", [this] { return CountCats("found") == 0; });
        WaitForState("IDLE");
    }

    void Win() {
        Play();
        FindCats();
        WaitForPopup("HardLevelEventPopup");
    }

    int Stored(std::string_view key) { return Pref(key).AsInt(); }
};

TEST_F(WeeklyEventJourney, EveryTierLeadsToTheEpicCatAndTheNextWeekStartsAfresh) {
    Arrive(Event(), {{"zorla_hint", 4}, {"zorla_collection_progress_tutorial", 1}});
    Win();
    Tap("claimButton");
    EXPECT_EQ(Stored("zorla_hint"), 6);

    Win();
    // Wins in the event leave the player's own level where it was.
    EXPECT_EQ(Stored("zorla_level"), Level);
    Tap("claimButton");
    WaitForPopup("CatClaimPopup");
    Tap("shareButton");
    WaitForPopup("SharePopup");
    // The card dims itself for it, and a tap on the card closes only the share popup.
    Tap("tapToClaimButton");
    Wait(1);
    EXPECT_THAT(Popups(), ElementsAre("CatClaimPopup"));
    Tap("shareButton");
    WaitForPopup("SharePopup");
    Tap("dontShowButton");
    // After the choice not to show the popup again, each tap on the share button goes straight to
    // sharing. TakeCalls() empties the record, so both counts are 1 and not 1 and 2.
    Tap("shareButton");
    Wait(2);
    EXPECT_EQ(TakeCalls("share").size(), 1U);
    Tap("shareButton");
    Wait(2);
    EXPECT_EQ(TakeCalls("share").size(), 1U);
    EXPECT_THAT(Popups(), ElementsAre("CatClaimPopup"));
    Tap("tapToClaimButton");
    Wait(3);
    EXPECT_THAT(Texts(), Contains("Solved"));
    Tap("collectionButton");
    Tap("epicSectionButton");
    WaitForText("Luna");

    // The Friday after. The progress and the claim mark of the first tier are back at 0, while the
    // epic cat id has become 1.
    Restart(DateTime(2025, 3, 14, 12, 0, 0));
    WaitForPopup("HardLevelEventPopup");
    EXPECT_EQ(Stored("zorla_hard_level_event_current_progress"), 0);
    EXPECT_EQ(Stored("zorla_hard_level_event_current_epic_cat_id"), 1);
    EXPECT_EQ(Stored("zorla_hard_level_event_reward_claimed_0"), 0);
}

TEST_F(WeeklyEventJourney, BothFailPopupsStayUntilTheirVideoPays) {
    // The short time is needed for the second popup: once the first video has paid, the loop just
    // waits until the 15 seconds are gone.
    Arrive(Event({{"start_time_duration", 15}}));
    Play();
    // Three misses use up the three lives, which brings the first of the two popups.
    Miss(3);
    for (const std::string popup : {"HardLevelEventFailPopup", "HardLevelEventTimeFailPopup"}) {
        WaitForPopup(popup);
        // A video that is left early must not pay, so the popup has to be the one still open.
        Set({{"rewarded", "abandon"}});
        Wait(1);
        Tap("watchButton");
        Wait(3);
        EXPECT_THAT(Popups(), ElementsAre(popup));

        Set({{"rewarded", "pay"}});
        // Closing does not end the level yet but leads to a last offer with a video button of its
        // own.
        Tap("closeButton");
        Tap("lastWatchButton");
        Wait(3);
        EXPECT_THAT(Popups(), IsEmpty());
    }
    Tap("tapToContinueButton");
    // The 45 seconds of extra_gained_duration, one second after play goes on.
    WaitForText("00:44");
    FindCats(1);
    EXPECT_EQ(CountCats("found"), 1);
}

TEST_F(WeeklyEventJourney, TheHeartShowsWhatAnEventLevelCounts) {
    // The free lives of a player's first levels reach the event's levels too.
    const std::filesystem::path folder = Folder();
    // Each level gets a folder of its own, so the second player does not inherit what the first
    // one stored.
    for (const auto& [level, heart, afterMiss] : {std::tuple{3, "unlimited", "unlimited"}, {Level, "3", "2"}}) {
        SCOPED_TRACE(level);
        Start({.playerFolder = folder / std::to_string(level),
               .prefs = PlayerAt(level, {{"zorla_hard_level_event_tutorial", 1}}),
               .remote = Event(),
               .set = Json::Map{{"interstitial", "unavailable"}}});
        Wait(3);
        // The popup may or may not have opened by itself after three seconds; where it has not,
        // the event's button opens it, as Play() needs it open.
        if (Popups().empty())
            Tap("hardLevelEventButton");
        Play();
        EXPECT_EQ(Heart(), heart) << "at level " << level;
        Miss();
        EXPECT_EQ(Heart(), afterMiss) << "at level " << level;
    }
}

TEST_F(WeeklyEventJourney, RocketsFlyInAnUntimedLevelAndGivingUpEarnsNothing) {
    Arrive(Event({{"is_timer_active", false}}), {{"zorla_rocket", 2}});
    Play();
    // Nothing has been tapped in the picture yet, so these two finds can come only from the two
    // rockets.
    WaitUntil("both rockets", [this] { return CountCats("found") == 2; });
    WaitForState("IDLE");
    Miss(3);
    Wait(1);
    // The first close leads to the last offer, the second gives the level up.
    Tap("closeButton");
    WaitForButton("lastWatchButton");
    Tap("closeButton");
    WaitForButton("hardLevelEventButton");
    EXPECT_EQ(Stored("zorla_hard_level_event_current_progress"), 0);
}

TEST_F(WeeklyEventJourney, TheLevelEndIntroducesItAndLeadsInAndOutOfItsLevels) {
    // No tutorial mark is set, so the home screen has no event button until a level's end has
    // introduced the event.
    Start({.prefs = PlayerAt(Level), .remote = Event(), .set = Json::Map{{"interstitial", "unavailable"}}});
    WaitForButton("playButton");
    EXPECT_THAT(Buttons(), Not(Contains("hardLevelEventButton")));
    EnterLevel();
    FindCats();
    WaitForText("Beat this week's hard levels to win an epic cat!");
    EXPECT_THAT(Popups(), IsEmpty()) << "the balloon stands in for the event's popup";
    EXPECT_EQ(Stored("zorla_hard_level_event_tutorial"), 1);
    EXPECT_EQ(Stored("zorla_hard_level_event_introduction_popup"), 1);
    Tap("levelEndHardLevelEventButton");
    WaitForPopup("HardLevelEventPopup");
    WaitUntil("the balloon to go", [this] {
        return !testing::Value(Texts(), Contains("Beat this week's hard levels to win an epic cat!"));
    });
    Win();
    Win();
    EXPECT_EQ(Stored("zorla_hard_level_event_current_progress"), 2);
    Tap("closeButton");
    Tap("levelEndNextButton");
    WaitUntil("the next picture", [this] { return CountCats("found") == 0; });
    WaitForState("IDLE");
    // One more than at the start: the ordinary level counted, the two event levels played from its
    // end did not.
    EXPECT_EQ(Stored("zorla_level"), Level + 1);
}

TEST_F(WeeklyEventJourney, AnObstacleCostsALifeAndARetryGivesItBack) {
    Arrive(Event({}, "h-27,h-14"));
    Play();
    const std::optional<Vec2> obstacle = FindObstacle();
    ASSERT_TRUE(obstacle);
    TapAt(*obstacle);
    Wait(1);
    EXPECT_EQ(LevelSight::Level()->wrongMoveCount, 1);
    // Event levels are numbered from 50000 by their place in the week; after one win the next is
    // 50001.
    EXPECT_EQ(LevelSight::Level()->levelOrder, 50000);

    // With the obstacle that makes three wrong moves, enough for the fail popup with its retry
    // button.
    Miss(2);
    Wait(1);
    Tap("retryButton");
    // Waiting for the start first makes sure that IDLE is the state of the retried level and not
    // one left from before.
    WaitForState("LEVELSTART");
    WaitForState("IDLE");
    EXPECT_EQ(LevelSight::Level()->wrongMoveCount, 0);
}

// A miss counts only in play and not twice within its grace; an obstacle is always a wrong move.
TEST_F(WeeklyEventJourney, AnObstacleCountsWhereAMissWouldNot) {
    Arrive(Event({{"is_timer_active", false}}, "h-27,h-14"));
    Wait(1);
    // Play() would wait for IDLE, but the test needs to act while the level is still in
    // LEVELSTART.
    Tap("playButton");
    WaitForState("LEVELSTART");
    const auto wrongMoves = [] { return LevelSight::Level()->wrongMoveCount; };
    const auto tapObstacle = [this] {
        const std::optional<Vec2> obstacle = FindObstacle();
        // A failed assertion leaves only this lambda, not the test, which then goes on to the
        // count that follows.
        ASSERT_TRUE(obstacle);
        TapAt(*obstacle);
    };

    Do("miss");
    EXPECT_EQ(wrongMoves(), 0);
    tapObstacle();
    EXPECT_EQ(wrongMoves(), 1);
    // Makes sure the opening was not over before the taps; otherwise the counts above would say
    // nothing about this state.
    ASSERT_EQ(See()["state"], "LEVELSTART");

    WaitForState("IDLE");
    Miss();
    EXPECT_EQ(wrongMoves(), 2);
    // This miss follows the counted one at once and falls within its grace, so the count stays at
    // 2. The obstacle tapped next still makes it 3, which ends the lives.
    Do("miss");
    EXPECT_EQ(wrongMoves(), 2);
    tapObstacle();
    EXPECT_EQ(wrongMoves(), 3);
    WaitForPopup("HardLevelEventFailPopup");
}

TEST_F(WeeklyEventJourney, TheLevelEndSwitchesBetweenTheEventAndTheDailyGame) {
    Json::Map remote = Event();
    remote["daily_puzzle_parameters"] = Json::Map{{"is_active", true}, {"starting_level", 4}, {"life_count", 3}};
    Arrive(remote, {{"zorla_daily_game_level_start_tutorial", 1}});
    Tap("closeButton");
    Wait(1);
    EnterLevel();
    FindCats();
    Tap("levelEndHardLevelEventButton");
    Win();
    Tap("closeButton");

    Tap("levelEndDailyButton");
    Tap("playButton");
    WaitUntil("the daily picture", [this] { return CountCats("found") == 0; });
    WaitForState("IDLE");
    EXPECT_TRUE(LevelSight::Level()->isDaily);
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
    Tap("closeButton");

    Tap("levelEndHardLevelEventButton");
    Play();
    // The second level of the week: the one event win counts, and the daily game played in between
    // has not moved the place.
    EXPECT_EQ(LevelSight::Level()->levelOrder, 50001);
}

TEST_F(WeeklyEventJourney, AWinAfterTheWindowStillCounts) {
    Arrive(Event({{"end_day_hour", 18}}));
    Play();
    // Sunday at 19:00, an hour after the window of this event has closed, with the level still
    // being played.
    SetClock(DateTime(2025, 3, 9, 19, 0, 0));
    FindCats();
    WaitForButton("playButton");
    EXPECT_THAT(Buttons(), Not(Contains("hardLevelEventButton")));
    EXPECT_EQ(Stored("zorla_hard_level_event_current_progress"), 1);
}

TEST_F(WeeklyEventJourney, AWeekWithoutLevelsCannotBePlayed) {
    Arrive(Event({}, "81,82,83"));
    Wait(1);
    Tap("playButton");
    WaitForPopup("NoConnectionPopup");
}

} // namespace
} // namespace lanternook
