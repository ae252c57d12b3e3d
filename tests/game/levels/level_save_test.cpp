#include "game/daily/daily_game/daily_game_events.h"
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

constexpr std::string_view StatisticsKey = "zorla_levelprogress_data_key";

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
    GlobalBus().Fire<HintUsedEvent>({TheCat(3)});
    Wait(3);
    Find(3);
    GlobalBus().Fire<WrongMoveEvent>({{1.5f, -2}});

    EXPECT_EQ(Preferences::GetString(Prefs::LevelSaveKey),
              R"({"levelIndex":11,"wrongMoveCount":1,"CatData":[{"catID":3,"isCatFound":true,"isCatHinted":false}],)"
              R"("isLevelWon":false})");
    EXPECT_EQ(Preferences::GetString(StatisticsKey),
              R"({"foundCatTimeInSecondsListv2":[{"Item1":3,"Item2":5,"Item3":"-3.00:-6.00","Item4":"4.00"}],)"
              R"("zoomTimeInSecondsList":[],"hintTimeInSecondsListv2":[{"Item1":3,"Item2":2}],)"
              R"("wrongMoveTimeInSecondsListv2":[{"Item1":5,"Item2":"1.50","Item3":"-2.00"}],)"
              R"("gameTimeInSeconds":5,"inLevelTimeInSeconds":3,"reviveCount":0})");
}

TEST_F(LevelSave, TheLastFindWritesTheWinDownForAnyPictureToPay) {
    for (const int cat : {0, 1, 2, 3})
        Find(cat);
    EXPECT_FALSE(SaveLoadSystem::HoldsUnpaidWin());
    // The last cat is still on its way to the strip when the game stops.
    GlobalBus().Fire<CatFoundEvent>({TheCat(4), true});
    ASSERT_TRUE(SaveLoadSystem::HoldsUnpaidWin()) << Preferences::GetString(Prefs::LevelSaveKey);

    // The level order may give the level another picture by the next start; the win is owed all the same.
    LevelData won = save.LoadLevelData();
    won.cats = {{.catID = 40, .isCatFound = true}};
    Create(&won);
    EXPECT_EQ(level->CatsLeft(), 0);
    Prefs::SetLevel(13);
    EXPECT_FALSE(SaveLoadSystem::HoldsUnpaidWin()) << "a save of another level owes nothing";
    Create(&won);
    EXPECT_EQ(level->CatsLeft(), 5) << "nor does it win the level that the player now stands at";
}

TEST_F(LevelSave, AWrongMoveWithUnlimitedLivesLeavesNoTrace) {
    UnlimitedLifeManager::SetUnlimitedLifeDuration(5);
    GlobalBus().Fire<WrongMoveEvent>({});
    EXPECT_EQ(level->wrongMoveCount, 0);
    EXPECT_EQ(Preferences::GetString(Prefs::LevelSaveKey) + Preferences::GetString(StatisticsKey), "");
}

TEST_F(LevelSave, AFailedLevelKeepsItsFindsOnlyIfItIsRevived) {
    Find(0);
    GlobalBus().Fire<LevelFailedEvent>({});
    GlobalBus().Fire<RevivedEvent>();
    EXPECT_THAT(save.LoadLevelData().cats, SizeIs(1));

    GlobalBus().Fire<LevelFailedEvent>({});
    EXPECT_THAT(save.LoadLevelData().cats, IsEmpty());
    EXPECT_FALSE(Prefs::LevelFailed.IsOn());
}

TEST_F(LevelSave, DamagedTextsCountAsNone) {
    Preferences::SetString(Prefs::LevelSaveKey, R"({"levelIndex":3,"CatD)");
    Preferences::SetString(StatisticsKey, "[1,");
    EXPECT_EQ(save.LoadLevelData().levelIndex, 11);
    Create();
    EXPECT_EQ(tracker.GetLevelStatistics()->gameTimeInSeconds, 0);
}

TEST_F(LevelSave, StatisticsSurviveExtraTimeButNotAWin) {
    Find(0);
    GlobalBus().Fire<LevelFailedEvent>({});
    GlobalBus().Fire<LevelStatisticsLogEvent>();
    GlobalBus().Fire<RevivedEvent>();
    EXPECT_THAT(tracker.GetLevelStatistics()->foundCatTimeInSecondsListv2, SizeIs(1));

    GlobalBus().Fire<LevelCompleteEvent>({});
    GlobalBus().Fire<LevelStatisticsLogEvent>();
    GlobalBus().Fire<GoBackHomeEvent>();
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
        SpentInPlayController::GiveBack();
        EXPECT_EQ(Prefs::GetHintCount(), stop.hints);
    }
}

TEST_F(SpentInLevelWithoutSave, AddsUpRocketsAndHintsAndADamagedRecordGivesNothing) {
    SpendAHint();
    properties.localEventBus->Fire<StockSpentEvent>({.rockets = 3});
    SpendAHint();
    EXPECT_EQ(Preferences::GetString("zorla_level_spent_in_play"), R"({"hints":2,"rockets":3})");

    Preferences::SetString("zorla_level_spent_in_play", R"({"hints":-9,"rockets")");
    SpentInPlayController::GiveBack();
    EXPECT_EQ(Prefs::GetHintCount(), 2);
    EXPECT_FALSE(Preferences::HasKey("zorla_level_spent_in_play"));
}

} // namespace
} // namespace lanternook
