/*
 * Plays levels by firing their events on the global bus and reads back what the daily quest and
 * the daily tasks have counted. The fixture initializes both managers before any event is fired,
 * then switches their configs on. The tests establish which events count and from when, how claims
 * use up progress, and what a new day resets. Broken or empty configs have to end in fallback
 * values or refusals.
 */
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/daily_task/daily_task_manager.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Quest = DailyQuestManager;
using Tasks = DailyTaskManager;
using Mission = DailyTaskMission;
using enum DailyTaskMissionType;

class QuestAndTaskRulesTest : public RulesTest {
protected:
    QuestAndTaskRulesTest() {
        Quest::Initialize();
        Tasks::Initialize();
        Tuning().DailyQuestConfig.IsActive = true;
        Tuning().DailyTaskConfig.IsActive = true;
        Prefs::SetLevel(14);
    }

    /// Five cats found in one streak, and a win.
    static void PlayLevel() {
        // The streak event carries the running length, so one level sends 3, 4 and 5. The quest
        // test expects 5 from this, not the sum of 12.
        GlobalBus().Fire<LevelCreatedEvent>({});
        for (int find = 1; find <= 5; ++find) {
            GlobalBus().Fire<CatFoundEvent>({});
            if (find >= 3)
                GlobalBus().Fire<CatFoundStreakEvent>({find});
        }
        // The level is raised before the completion event, so a handler that reads the stored
        // level during that event sees the new one.
        Prefs::IncreaseLevel();
        GlobalBus().Fire<LevelCompleteEvent>({});
    }

    // Sends neither CatFoundEvent nor LevelCompleteEvent and leaves the stored level alone. For
    // the quest it must count as nothing: its streak of 3 would turn the expected 5 into 8.
    static void PlayDailyLevel() {
        GlobalBus().Fire<LevelCreatedEvent>({});
        GlobalBus().Fire<DailyGameCreatedEvent>({});
        GlobalBus().Fire<CatFoundStreakEvent>({3});
        GlobalBus().Fire<DailyLevelCompleteEvent>({});
    }
};

TEST_F(QuestAndTaskRulesTest, TheQuestCountsWhatItsWeekdayAsksForOnceItIsIntroduced) {
    struct Day {
        DateTime date;
        bool hasStreaks;
        DailyQuestType type;
        int progress;
        std::string stamp;
    };
    // The dates are a Wednesday, a Friday, a Saturday and a Sunday. The Saturday row switches
    // streaks off and expects cats. Stamps are day, month and year with leading zeros.
    for (const Day& day : {Day{{2026, 12, 30}, true, DailyQuestType::STREAK, 5, "30122026"},
                           {{2027, 1, 1}, true, DailyQuestType::LEVEL, 1, "01012027"},
                           {{2027, 1, 2}, false, DailyQuestType::CAT, 5, "02012027"},
                           {{2027, 1, 3}, true, DailyQuestType::CAT, 5, "03012027"}}) {
        SCOPED_TRACE(day.stamp);
        WallClock::Set(day.date);
        Tuning().StreakParameter = day.hasStreaks;
        ASSERT_TRUE(Quest::CheckPopupOpen());
        // Played before the day's quest is introduced, so it must not count: otherwise the cat
        // days would end at 10 and the level day at 2. As this holds for each date in turn,
        // yesterday's introduction does not carry over.
        PlayLevel();
        Quest::SetDailyQuestIntroduced(1);
        PlayDailyLevel();
        PlayLevel();

        EXPECT_FALSE(Quest::CheckPopupOpen());
        EXPECT_EQ(Quest::GetDailyQuestType(), day.type);
        EXPECT_EQ(Preferences::GetInt("zorla_daily_quest_current_progress"), day.progress);
        EXPECT_EQ(Preferences::GetString("zorla_daily_quest_last_day"), day.stamp);
    }
}

TEST_F(QuestAndTaskRulesTest, QuestThresholdsCountFromThePreviousClaim) {
    WallClock::Set({2026, 12, 20});
    // The claims together take 300 off the count, and the remaining 50 goes on towards the next
    // threshold of 400.
    Quest::SetDailyQuestCurrentProgress(350);
    for (int tap = 0; tap < 3; ++tap)
        Quest::ClaimNextReward();
    EXPECT_EQ(Quest::GetDailyQuestCurrentProgress(), 50);
    EXPECT_EQ(Quest::GetDailyQuestPreviousProgress(), 50);
    EXPECT_EQ(Quest::GetNextRewardProgress(), 400);
    EXPECT_FALSE(Quest::IsAllRewardClaimed());

    Quest::SetDailyQuestCurrentProgress(900);
    Quest::ClaimNextReward();
    Quest::ClaimNextReward();
    EXPECT_TRUE(Quest::IsAllRewardClaimed());
    // The last threshold is still reported once everything is claimed, so only IsAllRewardClaimed
    // tells that nothing is left.
    EXPECT_EQ(Quest::GetNextRewardProgress(), 400);
    EXPECT_EQ(Prefs::GetRocketCount(), 9 + 45);
}

TEST_F(QuestAndTaskRulesTest, AQuestDayThatIsMalformedOrMissingBreaksNothing) {
    Tuning().DailyQuestConfig.Days["3"] = {"cat", ""};
    EXPECT_FALSE(Quest::CheckDailyQuest());
    EXPECT_EQ(Quest::GetNextRewardProgress(), 50);

    // Without any days the quest reports everything as claimed, so no progress, however large,
    // opens a claim.
    Tuning().DailyQuestConfig.Days = {};
    EXPECT_FALSE(Quest::CheckDailyQuest());
    EXPECT_FALSE(Quest::GetNextRewardAmount());
    EXPECT_FALSE(Quest::IsRewardClaimAvailable(999));
    EXPECT_TRUE(Quest::IsAllRewardClaimed());
}

TEST_F(QuestAndTaskRulesTest, TasksFollowTheFetchedMissionsUpToTheirTargets) {
    EXPECT_THAT(Tasks::GetMissions(), ElementsAre(Mission{LEVEL, 10}, Mission{CAT, 400}, Mission{DAILY, 1}));
    Tuning().StreakParameter = true;
    // The edited missions are taken over by the fetch, so CompleteFetch has to come after this
    // line. No event in this test advances 9-NAP, and the reward must become claimable without it.
    Tuning().DailyTaskConfig.Phases["0"].TaskProgress = "7-CAT,2-LEVEL,9-NAP,10-STREAK,1-DAILY";
    CompleteFetch();

    PlayDailyLevel();
    EXPECT_THAT(Tasks::GetProgressChangedMissionTypes(), IsEmpty());
    Tasks::SetDailyTaskIntroduced(1);
    Prefs::SetLevel(13);
    PlayLevel();
    PlayLevel();
    EXPECT_FALSE(Tasks::IsRewardClaimable());
    PlayLevel();

    // Three levels find fifteen cats, yet the stored count stops at its target of 7.
    EXPECT_EQ(Preferences::GetInt("zorla_daily_task_mission_progress_CAT"), 7);
    EXPECT_THAT(Tasks::GetProgressChangedMissionTypes(), ElementsAre(LEVEL, STREAK, CAT));
    EXPECT_TRUE(Tasks::IsRewardClaimable());
    EXPECT_FALSE(Tasks::IsRewardClaimableForPreviousProgress());
    // The check for previous progress works on a snapshot, which stays behind the real counts
    // until this call copies them.
    Tasks::SetPreviousProgressToCurrentProgress();
    EXPECT_TRUE(Tasks::IsRewardClaimableForPreviousProgress());
}

TEST_F(QuestAndTaskRulesTest, OnlyAClaimedDayLeadsToTheNextPhase) {
    Tasks::SetDailyTaskIntroduced(1);
    Tasks::ResetDailyTask();
    PlayLevel();
    Tasks::SetDailyTaskPushed(1);
    Tasks::SetDailyTaskRewardClaimed(1);
    Tasks::SetDailyTaskButtonIndicatorStatus(0);
    // A second reset on the same day keeps the progress, even though the reward has been claimed
    // in between.
    Tasks::ResetDailyTask();
    EXPECT_EQ(Tasks::GetDailyTaskMissionProgress(LEVEL), 1);

    WallClock::Set({2027, 1, 5});
    Tasks::ResetDailyTask();
    EXPECT_EQ(Preferences::GetString("zorla_daily_task_last_day"), "05012027");
    // The target of 15 instead of 10 shows that the claim of the day before has led to the next
    // phase.
    EXPECT_EQ(Tasks::GetMissionTotalProgress(LEVEL), 15);
    EXPECT_EQ(Tasks::GetDailyTaskMissionProgress(LEVEL), 0);
    EXPECT_EQ(Quest::GetDailyQuestButtonIndicatorStatus(), 1);
    EXPECT_TRUE(Tasks::CheckPopupOpen());

    WallClock::Set({2027, 1, 6});
    // Nothing was claimed on the 5th, so this new day stays in phase 1.
    Tasks::ResetDailyTask();
    EXPECT_EQ(Tasks::GetDailyTaskPhase(), 1);
}

TEST_F(QuestAndTaskRulesTest, APhaseThatIsMalformedOrMissingBreaksNothing) {
    // No phase 5 exists in the configs below, so the stored number is out of range as well.
    Tasks::SetDailyTaskPhase(5);
    for (const char* missions : {"", "0-CAT", "5-CAT,6-CAT"}) {
        Tuning().DailyTaskConfig.Phases = {{"0", {"1-CAT", "H|1"}}, {"1", {missions, "H"}}};
        CompleteFetch();
        // 600 matches neither the 1-CAT of phase 0 nor the targets in the broken lists, which are
        // empty, ask for zero or name CAT twice. It therefore comes from values outside this
        // config.
        EXPECT_EQ(Tasks::GetMissionTotalProgress(CAT), 600) << missions;
        EXPECT_EQ(Tasks::GetPhaseRewardInfo(), (RewardInfo{RewardType::HINT, 3}));
    }

    Tuning().DailyTaskConfig.Phases = {};
    CompleteFetch();
    EXPECT_FALSE(Tasks::IsRewardClaimable());
    EXPECT_FALSE(Tasks::GetPhaseRewardInfo());
}

} // namespace
} // namespace lanternook
