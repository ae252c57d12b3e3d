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
    static Json::Map Quest() {
        const Json::Map day{{"type", "LEVEL"}, {"reward_progress", "1-H|3,2-H|5"}};
        return {{"daily_quest_parameters",
                 Json::Map{{"is_active", true}, {"starting_level", 4}, {"days", Json::Map{{"5", day}, {"6", day}}}}}};
    }

    static Json::Map Task(const std::string& missions = "1-LEVEL,2-CAT") {
        const Json::Map phases{{"0", Json::Map{{"task_progress", missions}, {"reward", "H|2"}}},
                               {"1", Json::Map{{"task_progress", "7-LEVEL"}, {"reward", "H|3"}}}};
        return {{"daily_task_rewarded_video_enable", true},
                {"daily_task_parameter",
                 Json::Map{{"is_active", true}, {"starting_level", 4}, {"is_push_active", true}, {"phases", phases}}}};
    }

    static Json::Map QuestProgress(int progress) {
        return {{"zorla_daily_quest_last_day", "07032025"},
                {"zorla_daily_quest_introduced", 1},
                {"zorla_daily_quest_current_progress", progress}};
    }

    void StartWith(const Json::Map& remote, Json::Map prefs = {}) {
        prefs["zorla_hint"] = 0;
        Start({.prefs = PlayerAt(4, prefs), .remote = remote, .set = Json::Map{{"interstitial", "unavailable"}}});
    }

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
    const int hints = Hints();
    Tap("levelEndDailyQuestButton");
    Tap("confirmButton");
    WaitForText("0/2");
    EXPECT_EQ(Hints(), hints + 3);
    Tap("confirmButton");
    WaitForNoPopup();
    EXPECT_EQ(Hints(), hints + 3);
}

TEST_F(QuestAndTaskJourney, TheLastStageTakesTheButtonAway) {
    StartWith(Quest(), QuestProgress(3));
    Tap("dailyQuestButton");
    const int hints = Hints();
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
    SetClock(DateTime(2025, 3, 8, 0));
    Do("tap", {{"button", "confirmButton"}});
    WaitForNoPopup();
    EXPECT_EQ(Hints(), hints);

    Tap("dailyQuestButton");
    WaitForText("Wonderful Saturday");
    EXPECT_THAT(Texts(), Contains("0/1"));
}

TEST_F(QuestAndTaskJourney, MidnightClosesEachPopupOfTheChain) {
    Json::Map remote = Quest();
    remote["daily_task_parameter"] = Task()["daily_task_parameter"];
    StartWith(remote);
    WaitForPopup("DailyQuestPopup");
    SetClock(DateTime(2025, 3, 8, 0));
    WaitForPopup("DailyTaskPopup");
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("DailyTaskPopup"));
    SetClock(DateTime(2025, 3, 8, 23, 59, 58));
    Wait(4);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Buttons(), Contains("dailyTaskButton"));
    EXPECT_THAT(Buttons(), Not(Contains("dailyQuestButton")));
}

TEST_F(QuestAndTaskJourney, FinishedTasksPayDoubleForAVideoAndTomorrowBringsOthers) {
    StartWith(Task());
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
    EXPECT_EQ(Hints(), hints + 4);
    WaitForText("Solved");

    SetClock(DateTime(2025, 3, 8, 0));
    Tap("levelEndDailyTaskButton");
    WaitForButton("watchButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"0/7", "x3", "x6"}));
    EXPECT_THAT(Texts(), Not(Contains("Find 2 cats")));
}

TEST_F(QuestAndTaskJourney, ADailyLevelReachesTheButtonOnceItsRewardIsTaken) {
    Json::Map remote = Task("1-DAILY");
    remote["daily_puzzle_parameters"] =
        Json::Map{{"is_active", true}, {"starting_level", 4}, {"life_count", 2}, {"duration", 240}};
    StartWith(remote, {{"zorla_daily_game_level_start_tutorial", 1}});
    Tap("closeButton");
    Tap("dailyButton");
    Tap("playButton");
    WaitForState("LEVELSTART");
    FindCats();
    WaitForPopup("DailyRewardClaimPopup");
    const auto isShown = [this] { return Pref("zorla_daily_task_mission_previous_progress_DAILY") == 1; };
    EXPECT_FALSE(isShown());
    Tap("closeButton");
    WaitForText("Claim");
    EXPECT_TRUE(isShown());
}

} // namespace
} // namespace lanternook
