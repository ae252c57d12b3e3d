/*
 * Follows what a level leaves in the preferences: its save, its statistics and the record of hints
 * and rockets spent. Events for finds, misses, failures and wins make the controllers write these
 * texts; the tests then compare the texts or load them again as the next start would. The save and
 * the statistics let a level go on, while the record of spending matters for levels that store no
 * finds, whose stock is given back if the game stops in the middle. Texts that are damaged, out of
 * range or from another level must do no harm.
 */
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/daily_task/daily_task_manager.h"
#include "game/home/rocket/rocket_events.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/save/level_progress_tracker.h"
#include "game/levels/save/level_statistics.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/save/spent_in_play.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The tests read and damage the statistics straight under this key, so it has to be the one the
// tracker writes to.
constexpr std::string_view StatisticsKey = "zorla_levelprogress_data_key";

// A level with its save and its statistics at work. Members are built before the constructor's
// body runs, so both controllers exist when the save is loaded and the level created.
class LevelSave : public LevelTest {
protected:
    LevelSave() {
        save.LoadLevelData();
        Create();
    }

    SaveLoadSystem& save = Add<SaveLoadSystem>();
    LevelProgressTracker& tracker = Add<LevelProgressTracker>();
};

TEST_F(LevelSave, StoresEveryChangeInItsFixedForm) {
    Wait(2);
    // Fired two seconds in and followed by a wait of three, so the statistics hold 2 for the hint
    // and 5 for the find and the miss.
    GlobalBus().Fire<HintUsedEvent>({TheCat(3)});
    Wait(3);
    Find(3);
    GlobalBus().Fire<WrongMoveEvent>({{1.5f, -2}});

    // The whole text is compared, so the names, their spelling and their order are all part of the
    // form. The index counts from zero, 11 for level 12, while levelId is 32. Cat 3 was hinted and
    // then found, and is stored as found only.
    EXPECT_EQ(Preferences::GetString(Prefs::LevelSaveKey),
              R"({"levelIndex":11,"wrongMoveCount":1,"CatData":[{"catID":3,"isCatFound":true,"isCatHinted":false}],)"
              R"("isLevelWon":false,"levelId":32})");
    // Places and some of the times are stored as text with two decimals, the counts of seconds as
    // whole numbers.
    EXPECT_EQ(Preferences::GetString(StatisticsKey),
              R"({"foundCatTimeInSecondsListv2":[{"Item1":3,"Item2":5,"Item3":"-3.00:-6.00","Item4":"4.00"}],)"
              R"("zoomTimeInSecondsList":[],"hintTimeInSecondsListv2":[{"Item1":3,"Item2":2}],)"
              R"("wrongMoveTimeInSecondsListv2":[{"Item1":5,"Item2":"1.50","Item3":"-2.00"}],)"
              R"("gameTimeInSeconds":5,"inLevelTimeInSeconds":3,"reviveCount":0})");
}

TEST_F(LevelSave, TheLastFindWritesTheWinDownForAnyPictureToPay) {
    // Four of five finds are no win yet.
    for (const int cat : {0, 1, 2, 3})
        Find(cat);
    EXPECT_FALSE(SaveLoadSystem::HoldsUnpaidWin());
    // The last cat is still on its way to the strip when the game stops.
    GlobalBus().Fire<CatFoundEvent>({TheCat(4), true});
    ASSERT_TRUE(SaveLoadSystem::HoldsUnpaidWin()) << Preferences::GetString(Prefs::LevelSaveKey);

    // The level order may give the level another picture by the next start; the win is owed all the same.
    LevelData won = save.LoadLevelData();
    // No cat here has the id 40, and such an id would make an ordinary save start over. The win
    // itself has to carry this one.
    won.cats = {{.catID = 40, .isCatFound = true}};
    Create(&won);
    EXPECT_EQ(level->CatsLeft(), 0);
    // The stored save is still that of level 12.
    Prefs::SetLevel(13);
    EXPECT_FALSE(SaveLoadSystem::HoldsUnpaidWin()) << "a save of another level owes nothing";
    Create(&won);
    EXPECT_EQ(level->CatsLeft(), 5) << "nor does it win the level that the player now stands at";
}

// Level 12 is level 32. A save's cats are of the picture of the level it was made in; an older save does not say which,
// and is taken to be of the level that its order plays.
TEST_F(LevelSave, ASaveOfAnotherLevelIsDroppedAndOnlyItsWinIsKept) {
    const std::string cat = R"("CatData":[{"catID":3,"isCatFound":true,"isCatHinted":false}])";
    struct Case {
        const char* name;
        std::string stored;
        bool isKept;
        bool isOwed;
        std::optional<int> wonIn;
    };
    // The columns after the text say whether the save stays stored, whether a win is owed and
    // which level that win names.
    for (const Case& saved : {
             Case{"older", R"({"levelIndex":11,)" + cat + "}", true, false, {}},
             {"of this level", R"({"levelIndex":11,)" + cat + R"(,"isLevelWon":false,"levelId":32})", true, false, {}},
             {"of another level", R"({"levelIndex":11,)" + cat + R"(,"levelId":29})", false, false, {}},
             {"older and won", R"({"levelIndex":11,"isLevelWon":true})", true, true, {}},
             {"won in another level", R"({"levelIndex":11,"isLevelWon":true,"levelId":29})", true, true, 29},
         }) {
        SCOPED_TRACE(saved.name);
        Preferences::SetString(Prefs::LevelSaveKey, saved.stored);
        // Both questions are put before the load, since loading may remove the stored text.
        EXPECT_EQ(SaveLoadSystem::HoldsUnpaidWin(), saved.isOwed);
        EXPECT_EQ(SaveLoadSystem::UnpaidWinLevel(), saved.wonIn);
        const LevelData loaded = save.LoadLevelData();
        // Loading itself removes the save of another level, so the key is checked after it.
        EXPECT_EQ(Preferences::HasKey(Prefs::LevelSaveKey), saved.isKept);
        // A kept save holds either one cat or a win and a dropped one neither, so the sum is 1 or
        // 0.
        EXPECT_EQ(loaded.cats.size() + loaded.isLevelWon, saved.isKept ? 1 : 0);
        // A win keeps the level it was made in, here 29. Every other case ends with the current
        // level's 32, as does the older win that names no level.
        EXPECT_EQ(loaded.levelId, saved.wonIn.value_or(32)) << "what is stored next names the level it belongs to";
    }
}

TEST_F(LevelSave, AWrongMoveWithUnlimitedLivesLeavesNoTrace) {
    // The same event without unlimited lives raises the count and is stored in both texts.
    UnlimitedLifeManager::SetUnlimitedLifeDuration(5);
    GlobalBus().Fire<WrongMoveEvent>({});
    EXPECT_EQ(level->wrongMoveCount, 0);
    EXPECT_EQ(Preferences::GetString(Prefs::LevelSaveKey) + Preferences::GetString(StatisticsKey), "");
}

TEST_F(LevelSave, AFailedLevelKeepsItsFindsOnlyIfItIsRevived) {
    Find(0);
    GlobalBus().Fire<LevelFailedEvent>({});
    // The revival comes before the load, so the find made before the failure is still there.
    GlobalBus().Fire<RevivedEvent>();
    EXPECT_THAT(save.LoadLevelData().cats, SizeIs(1));

    // This failure is not revived; loading then gives no cats, and the mark of a failed level is
    // off afterwards.
    GlobalBus().Fire<LevelFailedEvent>({});
    EXPECT_THAT(save.LoadLevelData().cats, IsEmpty());
    EXPECT_FALSE(Prefs::LevelFailed.IsOn());
}

TEST_F(LevelSave, DamagedTextsCountAsNone) {
    Preferences::SetString(Prefs::LevelSaveKey, R"({"levelIndex":3,"CatD)");
    Preferences::SetString(StatisticsKey, "[1,");
    // The text breaks off after a readable index of 3, but nothing is taken from it: the index is
    // that of the player's level, 12 - 1.
    EXPECT_EQ(save.LoadLevelData().levelIndex, 11);
    // The damaged statistics are met when the level is created, and the tracker starts again from
    // zero.
    Create();
    EXPECT_EQ(tracker.GetLevelStatistics()->gameTimeInSeconds, 0);
}

TEST_F(LevelSave, StatisticsSurviveExtraTimeButNotAWin) {
    Find(0);
    GlobalBus().Fire<LevelFailedEvent>({});
    // The statistics are logged after a failure as well as after a win, so logging alone must not
    // clear them.
    GlobalBus().Fire<LevelStatisticsLogEvent>();
    GlobalBus().Fire<RevivedEvent>();
    EXPECT_THAT(tracker.GetLevelStatistics()->foundCatTimeInSecondsListv2, SizeIs(1));

    GlobalBus().Fire<LevelCompleteEvent>({});
    GlobalBus().Fire<LevelStatisticsLogEvent>();
    GlobalBus().Fire<GoBackHomeEvent>();
    // A new level after the win and the way home starts with an empty list.
    Create();
    EXPECT_THAT(tracker.GetLevelStatistics()->foundCatTimeInSecondsListv2, IsEmpty());
}

// A daily or an event level stores none of its finds.
class SpentInLevelWithoutSave : public LevelTest {
protected:
    SpentInLevelWithoutSave() {
        Prefs::SetHintCount(4);
        Create();
    }

    // Does both halves of a real spending: the stock goes down, and the event on the level's own
    // bus puts it on record. Without the event nothing could be given back.
    void SpendAHint() const {
        Prefs::DecreaseHintCount();
        properties.localEventBus->Fire<StockSpentEvent>({.hints = 1});
    }

    SpentInPlayController& spending = Add<SpentInPlayController>();
};

TEST_F(SpentInLevelWithoutSave, ComesBackOnlyFromALevelThatTheGameStoppedIn) {
    struct Case {
        const char* name;
        std::function<void()> then;
        int hints;
    };
    const std::vector<Case> cases{
        {"stopped in play", [] {}, 4},
        {"won", [] { GlobalBus().Fire<DailyLevelCompleteEvent>({}); }, 3},
        {"won in the event", [] { GlobalBus().Fire<LevelCompleteEvent>({}); }, 3},
        {"failed", [] { GlobalBus().Fire<DailyLevelFailedEvent>({}); }, 3},
        {"continued after a fail",
         [] {
             // A failure settles what was spent, and going on with the same level opens it again.
             // If the game stops after that, the hint comes back.
             GlobalBus().Fire<LevelFailedEvent>({});
             GlobalBus().Fire<LevelFailContinueEvent>();
         },
         4},
        {"given more time",
         [] {
             GlobalBus().Fire<DailyLevelFailedEvent>({});
             GlobalBus().Fire<ExtraTimePaidEvent>();
         },
         4},
        {"retried",
         [this] {
             GlobalBus().Fire<LevelFailedEvent>({});
             // The retry begins a new level, and the hint belongs to the one that failed.
             Create(nullptr, true);
         },
         3},
        {"left for home", [] { GlobalBus().Fire<GoBackHomeEvent>(); }, 3},
        {"continued and then won",
         [] {
             GlobalBus().Fire<LevelFailedEvent>({});
             GlobalBus().Fire<LevelFailContinueEvent>();
             GlobalBus().Fire<LevelCompleteEvent>({});
         },
         3},
    };
    for (const Case& stop : cases) {
        SCOPED_TRACE(stop.name);
        Prefs::SetHintCount(4);
        Create();
        SpendAHint();
        stop.then();
        SpentInPlayController::GiveBack();
        // The second call must add nothing: a record pays once, or every start would hand out more
        // hints.
        SpentInPlayController::GiveBack();
        EXPECT_EQ(Prefs::GetHintCount(), stop.hints);
    }
}

TEST_F(SpentInLevelWithoutSave, AddsUpRocketsAndHintsAndADamagedRecordGivesNothing) {
    SpendAHint();
    properties.localEventBus->Fire<StockSpentEvent>({.rockets = 3});
    SpendAHint();
    // Spendings add up in one record, 1 + 1 hints and 3 rockets. Nothing was counted for the day's
    // features, so that part is empty.
    EXPECT_EQ(Preferences::GetString("zorla_level_spent_in_play"), R"({"hints":2,"rockets":3,"counted":{}})");

    Preferences::SetString("zorla_level_spent_in_play", R"({"hints":-9,"rockets")");
    SpentInPlayController::GiveBack();
    // Two of the four hints were spent and the damaged record returns neither. It is removed all
    // the same, so it is not met again.
    EXPECT_EQ(Prefs::GetHintCount(), 2);
    EXPECT_FALSE(Preferences::HasKey("zorla_level_spent_in_play"));
}

// No level has more cats than its picture has room for, and none spends more than one hint or rocket on each.
TEST_F(SpentInLevelWithoutSave, ARecordBeyondWhatALevelCanSpendGivesNothing) {
    const auto warnings = std::make_shared<std::vector<std::string>>();
    // The handler holds its own share of the list, so the list lives as long as the handler does,
    // even past the end of this test.
    Console::Written().Add(Unbound([warnings](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Warning)
            warnings->emplace_back(text);
    }));
    struct Case {
        std::string record;
        int hints;
        int rockets;
    };
    // More counts than the day's features keep.
    std::string manyCounts;
    // The comma goes before every entry but the first, which keeps the text valid, so the record
    // fails for its number of counts and not for its form.
    for (int count = 0; count < 17; ++count)
        manyCounts += Format(R"({}"zorla_count_{}":1)", count == 0 ? "" : ",", count);
    // A record is taken whole or not at all: 300 hints with 101 rockets give nothing, not even the
    // hints, while 300 with 100 give both, 4 + 300 = 304 and 0 + 100 = 100.
    for (const Case& record :
         {Case{R"({"hints":2147483647,"rockets":2147483647})", 4, 0},
          {R"({"rockets":3,"counted":{)" + manyCounts + "}}", 4, 0},
          {R"({"hints":1000000})", 4, 0},
          {R"({"hints":-1,"rockets":2})", 4, 0},
          {R"({"hints":300,"rockets":101})", 4, 0},
          {R"({"rockets":3,"counted":{"zorla_daily_task_mission_progress_CAT":-20}})", 4, 0},
          {R"({"rockets":3,"counted":{"zorla_daily_task_mission_progress_CAT":2147483647}})", 4, 0},
          {R"({"hints":300,"rockets":100})", 304, 100}}) {
        SCOPED_TRACE(record.record);
        Prefs::SetHintCount(4);
        Prefs::SetRocketCount(0);
        Preferences::SetString("zorla_level_spent_in_play", record.record);
        SpentInPlayController::GiveBack();
        EXPECT_EQ(Prefs::GetHintCount(), record.hints);
        EXPECT_EQ(Prefs::GetRocketCount(), record.rockets);
        EXPECT_FALSE(Preferences::HasKey("zorla_level_spent_in_play"));
        // A count still at 4 marks a refused record, which leaves one warning; the accepted one
        // leaves none. Taking the list out clears it for the next case.
        EXPECT_THAT(std::exchange(*warnings, {}), SizeIs(record.hints == 4 ? 1 : 0));
    }
}

// The day's task and quest count a rocket's cat as its volley is decided. Rockets that come back after a stop take
// that back with them, since the level starts afresh without those cats.
TEST_F(SpentInLevelWithoutSave, RocketsThatComeBackTakeBackWhatTheirFindsCounted) {
    using enum DailyTaskMissionType;
    DailyQuestManager::Initialize();
    DailyTaskManager::Initialize();
    Tuning().StreakParameter = true;
    Tuning().DailyQuestConfig.IsActive = true;
    Tuning().DailyQuestConfig.StartingLevel = 12;
    // A Wednesday's quest counts the cats found.
    Tuning().DailyQuestConfig.Days["3"].Type = "CAT";
    Tuning().DailyTaskConfig.IsActive = true;
    Tuning().DailyTaskConfig.StartingLevel = 12;
    // Both missions end at 10, a limit that the CAT count reaches below.
    Tuning().DailyTaskConfig.Phases["0"].TaskProgress = "10-CAT,10-STREAK";
    CompleteFetch();
    DailyTaskManager::SetDailyTaskIntroduced(1);
    // Without a running quest its counts would never move, and the comparisons below would prove
    // nothing about it.
    ASSERT_TRUE(DailyQuestManager::CheckDailyQuest());
    DailyQuestManager::SetDailyQuestIntroduced(1);
    // One volley of three rockets in a new level: three finds, the streak decided with the last of
    // them, and then the stock spent. The finds are counted before the spending is put on record.
    const auto volley = [this] {
        Create();
        for (const int cat : {0, 1, 2}) {
            GlobalBus().Fire<RocketCatFoundEvent>({TheCat(cat)});
            if (cat == 2)
                GlobalBus().Fire<RocketStreakDecidedEvent>({3});
        }
        Prefs::SetRocketCount(Prefs::GetRocketCount() - 3);
        properties.localEventBus->Fire<StockSpentEvent>({.rockets = 3});
    };
    // The order matters: it is the one named in the failure message below and used in the last
    // comparison.
    const auto counts = [] {
        return std::vector{Prefs::GetRocketCount(),
                           DailyTaskManager::GetDailyTaskMissionProgress(CAT),
                           DailyTaskManager::GetDailyTaskMissionProgress(STREAK),
                           DailyTaskManager::GetDailyTaskMissionPreviousProgress(CAT),
                           DailyQuestManager::GetDailyQuestCurrentProgress(),
                           DailyQuestManager::GetDailyQuestPreviousProgress()};
    };
    // Near the CAT mission's end, the rockets' finds add only what is left of it.
    Prefs::SetRocketCount(5);
    // From 8 the three finds can add only 2, up to 10. Giving back must therefore take off 2;
    // taking off 3 would leave 7.
    DailyTaskManager::SetDailyTaskMissionProgress(CAT, 8);
    DailyTaskManager::SetDailyTaskMissionPreviousProgress(CAT, 8);
    DailyQuestManager::SetDailyQuestCurrentProgress(20);
    DailyQuestManager::SetDailyQuestPreviousProgress(20);
    const std::vector<int> before = counts();
    // Several rounds, because a count that is off by one after each return would add up.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        volley();
        // Shows that the volley did change something, so finding the old counts again afterwards
        // means that they were restored.
        ASSERT_NE(counts(), before);
        // As a button that showed what was counted leaves it.
        DailyTaskManager::SetPreviousProgressToCurrentProgress();
        // The count already shown now equals the current one, so giving back has to lower both;
        // otherwise more would stand as shown than was counted.
        DailyQuestManager::SetDailyQuestPreviousProgress(DailyQuestManager::GetDailyQuestCurrentProgress());
        SpentInPlayController::GiveBack();
        EXPECT_EQ(counts(), before) << "rockets, CAT, STREAK, CAT shown, quest, quest shown";
    }

    // Rockets that stay spent keep what they counted.
    volley();
    // Going home settles the spending, so the call after it finds nothing to return.
    GlobalBus().Fire<GoBackHomeEvent>();
    SpentInPlayController::GiveBack();
    // Rockets 5 - 3 = 2, CAT stopped at 10, STREAK 3 and the quest 20 + 3 = 23. The two shown
    // counts stay at 8 and 20, since no button has shown the new ones.
    EXPECT_EQ(counts(), (std::vector{2, 10, 3, 8, 23, 20}));
}

} // namespace
} // namespace lanternook
