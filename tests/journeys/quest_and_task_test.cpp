/*
 * Plays the daily quest and the daily tasks through the running game, from a start with chosen
 * remote values and saved prefs to the buttons, texts, popups and prefs that result. The fixture
 * builds the remote maps, and StartWith hands them to the game together with a player at a given
 * level. A win then moves both features on, and moving the clock to 8 March 2025 brings another
 * day's quest and tasks. Expected payments follow from the reward strings in the fixture, so a
 * change there changes the sums in the tests.
 */
#include "journeys/journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class QuestAndTaskJourney : public Journey {
protected:
    // The same two stages serve both configured days: one win pays 3 hints, then two more pay 5.
    // Key "5" is used on Friday 7 March and "6" on Saturday 8 March. Sunday has no entry, which
    // the midnight test relies on to see the quest button go.
    static Json::Map Quest(int startingLevel = 4) {
        const Json::Map day{{"type", "LEVEL"}, {"reward_progress", "1-H|3,2-H|5"}};
        return {{"daily_quest_parameters", Json::Map{{"is_active", true},
                                                     {"starting_level", startingLevel},
                                                     {"days", Json::Map{{"5", day}, {"6", day}}}}}};
    }

    // Phase "0" is what the tests meet on 7 March and phase "1" on 8 March. `missions` replaces
    // only the first phase's tasks; the second keeps seven levels for 3 hints.
    static Json::Map Task(const std::string& missions = "1-LEVEL,2-CAT", int startingLevel = 4) {
        const Json::Map phases{{"0", Json::Map{{"task_progress", missions}, {"reward", "H|2"}}},
                               {"1", Json::Map{{"task_progress", "7-LEVEL"}, {"reward", "H|3"}}}};
        return {{"daily_task_rewarded_video_enable", true},
                {"daily_task_parameter", Json::Map{{"is_active", true},
                                                   {"starting_level", startingLevel},
                                                   {"is_push_active", true},
                                                   {"phases", phases}}}};
    }

    // A quest already introduced and under way on 7 March 2025, written day, month, year. The date
    // has to be the day the game starts on for the progress to count.
    static Json::Map QuestProgress(int progress) {
        return {{"zorla_daily_quest_last_day", "07032025"},
                {"zorla_daily_quest_introduced", 1},
                {"zorla_daily_quest_current_progress", progress}};
    }

    // The hint count is set last, so it replaces one passed in `prefs`.
    void StartWith(const Json::Map& remote, Json::Map prefs = {}, int level = 4) {
        prefs["zorla_hint"] = 0;
        Start({.prefs = PlayerAt(level, prefs), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
    }

    /// Both features, from the level after the player's.
    static Json::Map BothFrom(int startingLevel) {
        Json::Map remote = Quest(startingLevel);
        // Only the parameter map is taken over, so `daily_task_rewarded_video_enable` is not part
        // of this remote.
        remote["daily_task_parameter"] = Task("1-LEVEL,2-CAT", startingLevel)["daily_task_parameter"];
        return remote;
    }

    // Leaves the player at the level's end with the reward popup closed. It suits only wins that
    // open RewardClaimPopup; the event and daily levels below open others and are played step by
    // step.
    void WinLevel() {
        EnterLevel();
        FindCats();
        WaitForPopup("RewardClaimPopup");
        Tap("closeButton");
    }

    void WaitForNoPopup() {
        WaitUntil("the popup to close", [this] { return Popups().empty(); });
    }

    int Hints() { return Pref("zorla_hint").AsInt(); }
};

TEST_F(QuestAndTaskJourney, ALevelWinsAStageThatIsClaimedAtItsEnd) {
    StartWith(Quest());
    WaitForText("Wonderful Friday");
    Tap("confirmButton");
    WinLevel();
    WaitForText("Claim");
    // Read after the win, so that the difference below holds the stage's reward alone.
    const int hints = Hints();
    Tap("levelEndDailyQuestButton");
    Tap("confirmButton");
    WaitForText("0/2");
    EXPECT_EQ(Hints(), hints + 3);
    // The second stage stands at 0 of 2, so this tap has nothing to claim: it closes the popup and
    // the hints stay as they were.
    Tap("confirmButton");
    WaitForNoPopup();
    EXPECT_EQ(Hints(), hints + 3);
}

TEST_F(QuestAndTaskJourney, TheLastStageTakesTheButtonAway) {
    // Progress 3 fills both stages, 1 + 2 wins, so they can be claimed one after the other.
    StartWith(Quest(), QuestProgress(3));
    Tap("dailyQuestButton");
    const int hints = Hints();
    // Two stages pay 3 + 5 = 8 hints, so one of the three taps pays nothing.
    for (int tap = 0; tap < 3; ++tap)
        Tap("confirmButton");
    WaitForButton("playButton");
    EXPECT_EQ(Hints(), hints + 8);
    EXPECT_THAT(Buttons(), Not(Contains("dailyQuestButton")));
}

TEST_F(QuestAndTaskJourney, YesterdaysQuestClaimsNothing) {
    StartWith(Quest(), QuestProgress(1));
    Tap("dailyQuestButton");
    WaitForButton("confirmButton");
    const int hints = Hints();
    // The day changes while the popup stands open with its first stage full, so the tap comes too
    // late for Friday's reward.
    SetClock(DateTime(2025, 3, 8, 0));
    Do("tap", {{"button", "confirmButton"}});
    WaitForNoPopup();
    EXPECT_EQ(Hints(), hints);

    Tap("dailyQuestButton");
    WaitForText("Wonderful Saturday");
    // Saturday's quest starts from nothing: Friday's progress of 1 would have filled this stage.
    EXPECT_THAT(Texts(), Contains("0/1"));
}

TEST_F(QuestAndTaskJourney, MidnightClosesEachPopupOfTheChain) {
    Json::Map remote = Quest();
    remote["daily_task_parameter"] = Task()["daily_task_parameter"];
    StartWith(remote);
    WaitForPopup("DailyQuestPopup");
    SetClock(DateTime(2025, 3, 8, 0));
    WaitForPopup("DailyTaskPopup");
    // Gives a quest popup for the new day time to appear, if one were to follow the tasks.
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("DailyTaskPopup"));
    // Two seconds before midnight, so the wait of four carries the open popup into Sunday 9 March.
    SetClock(DateTime(2025, 3, 8, 23, 59, 58));
    Wait(4);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Buttons(), Contains("dailyTaskButton"));
    EXPECT_THAT(Buttons(), Not(Contains("dailyQuestButton")));
}

TEST_F(QuestAndTaskJourney, FinishedTasksPayDoubleForAVideoAndTomorrowBringsOthers) {
    StartWith(Task());
    // Nothing is finished yet, so the claim is answered with a text and the popup stays open.
    Tap("smallClaimButton");
    WaitForText("Finish every task first!");
    Tap("closeButton");
    WinLevel();
    WaitForText("Claim");
    const int hints = Hints();
    Tap("levelEndDailyTaskButton");
    Tap("watchButton");
    WaitForText("Claimed");
    Tap("claimButton");
    WaitForNoPopup();
    // The phase pays 2 hints, and the video doubles them to 4.
    EXPECT_EQ(Hints(), hints + 4);
    WaitForText("Solved");

    SetClock(DateTime(2025, 3, 8, 0));
    Tap("levelEndDailyTaskButton");
    WaitForButton("watchButton");
    // The next phase asks for 7 levels and pays 3 hints, or 6 with a video. It has no cat task, so
    // yesterday's text must be gone.
    EXPECT_THAT(Texts(), IsSupersetOf({"0/7", "x3", "x6"}));
    EXPECT_THAT(Texts(), Not(Contains("Find 2 cats")));
}

TEST_F(QuestAndTaskJourney, TheLevelThatUnlocksTheTasksPointsThemOut) {
    // The player starts at level 4 and the tasks at 5, so this one win unlocks them.
    StartWith(Task("1-LEVEL,2-CAT", 5));
    WinLevel();
    WaitForText("Finish your daily tasks to earn a reward!");
    EXPECT_EQ(Pref("zorla_daily_task_introduced"), 1);
    // The balloon also counts as the day's push, which is why no popup follows it.
    EXPECT_EQ(Pref("zorla_daily_task_pushed"), 1);
    EXPECT_THAT(Popups(), IsEmpty());

    Tap("levelEndDailyTaskButton");
    WaitForPopup("DailyTaskPopup");
    // Tests the texts as a plain condition, so a balloon still on screen means another look and
    // not a failed expectation.
    WaitUntil("the balloon to go",
              [this] { return !testing::Value(Texts(), Contains("Finish your daily tasks to earn a reward!")); });
}

TEST_F(QuestAndTaskJourney, AtALevelsEndTheQuestsPopupComesBeforeTheTasks) {
    // With the tasks marked as introduced, no balloon takes the place of their popup.
    StartWith(BothFrom(5), {{"zorla_daily_task_introduced", 1}});
    EXPECT_THAT(Popups(), IsEmpty());
    WinLevel();
    WaitForPopup("DailyQuestPopup");
    Tap("confirmButton");
    WaitForButton("levelEndDailyQuestButton");
    // Time for the task popup to show itself wrongly after the quest's; the push must still be
    // unspent for the next start.
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Pref("zorla_daily_task_pushed"), 0);

    Restart();
    WaitForPopup("DailyTaskPopup");
    EXPECT_EQ(Pref("zorla_daily_task_pushed"), 1);
}

TEST_F(QuestAndTaskJourney, ANormalLevelsWinShowsOnlyTheQuestsGainAndLeavesTheTasksForLater) {
    // Both features carry today's date and count as introduced, so no popup of theirs interrupts
    // the win and no change of day clears the counts.
    StartWith(BothFrom(4), {{"zorla_daily_task_introduced", 1},
                            {"zorla_daily_task_pushed", 1},
                            {"zorla_daily_task_last_day", "07032025"},
                            {"zorla_daily_quest_last_day", "07032025"},
                            {"zorla_daily_quest_introduced", 1}});
    WinLevel();
    WaitForButton("levelEndNextButton");
    EXPECT_EQ(Pref("zorla_daily_quest_previous_progress"), 1);
    EXPECT_EQ(Pref("zorla_daily_task_mission_progress_LEVEL"), 1);
    // The current value counts what was won, the previous one what the button has shown. Here the
    // task count is 1 against 0, so the gain is still waiting to be shown.
    EXPECT_EQ(Pref("zorla_daily_task_mission_previous_progress_LEVEL"), 0) << "no gain flew into the task button";
}

TEST_F(QuestAndTaskJourney, AnEventLevelsWinFliesIntoBothButtons) {
    constexpr int Level = 12;
    Json::Map remote = Quest();
    // One win cannot finish three levels, so the tasks stay open and the "Claim" awaited at the
    // end belongs to the quest, whose first stage needs one win.
    remote["daily_task_parameter"] = Task("3-LEVEL,99-CAT")["daily_task_parameter"];
    // The event runs from Friday 8:00 to the end of Sunday and starts at level 2, so it is open to
    // this player of level 12 on the journey's Friday.
    const Json::Map event{{"is_active", true},           {"start_week_day", "Friday"}, {"end_week_day", "Sunday"},
                          {"start_day_hour", 8},         {"end_day_hour", 24},         {"starting_level", 2},
                          {"is_timer_active", false},    {"start_time_duration", 600}, {"is_rocket_enable", false},
                          {"extra_gained_duration", 45}, {"total_epic_cat_count", 20}, {"reward_progress", "9-H|2"}};
    remote["hard_level_event_parameter"] = event;
    remote["section_parameters"] = Json::Map{{"1", Json::Map{{"section_id", 1}, {"levels", "h-81,h-82"}}}};
    StartWith(remote,
              {{"zorla_hard_level_event_tutorial", 1},
               {"zorla_daily_task_introduced", 1},
               {"zorla_daily_task_pushed", 1},
               {"zorla_daily_task_last_day", "07032025"},
               {"zorla_daily_quest_last_day", "07032025"},
               {"zorla_daily_quest_introduced", 1}},
              Level);
    WaitForPopup("HardLevelEventPopup");
    Wait(1);
    Tap("playButton");
    WaitForState("IDLE");
    FindCats();
    WaitForPopup("HardLevelEventPopup");
    EXPECT_EQ(Pref("zorla_daily_quest_current_progress"), 1);
    EXPECT_EQ(Pref("zorla_daily_task_mission_progress_LEVEL"), 1);
    Tap("closeButton");
    // The wins are counted while the event popup is open; the previous values catch up once it is
    // closed, so they are waited for.
    WaitUntil("both gains to have been shown", [this] {
        return Pref("zorla_daily_quest_previous_progress") == 1 &&
               Pref("zorla_daily_task_mission_previous_progress_LEVEL") == 1;
    });
    WaitForText("Claim");
}

TEST_F(QuestAndTaskJourney, ADailyLevelReachesTheButtonOnceItsRewardIsTaken) {
    Json::Map remote = Task("1-DAILY");
    remote["daily_puzzle_parameters"] =
        Json::Map{{"is_active", true}, {"starting_level", 4}, {"life_count", 2}, {"duration", 240}};
    StartWith(remote, {{"zorla_daily_game_level_start_tutorial", 1}});
    // Closes the task popup that opened at the start, which would otherwise stand before the daily
    // button.
    Tap("closeButton");
    Tap("dailyButton");
    Tap("playButton");
    WaitForState("LEVELSTART");
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
    const auto isShown = [this] { return Pref("zorla_daily_task_mission_previous_progress_DAILY") == 1; };
    // The reward popup is still open, so the button must not have shown the gain yet.
    EXPECT_FALSE(isShown());
    Tap("closeButton");
    WaitForText("Claim");
    EXPECT_TRUE(isShown());
}

} // namespace
} // namespace lanternook
