/*
 * Covers the reward rules without any interface: parsing reward texts, granting and reporting
 * currency, finding the reward of a level or a day, and the timed unlimited life. Grants go
 * through RewardController, which updates the stored stock and fires events, while the calculators
 * read their tables from the tuning values. The tests change preferences, tuning and the wall
 * clock directly, then compare balances, recorded events and remaining times.
 */
#include "game/home/rewards/reward_calculator.h"
#include "game/home/rewards/reward_controller.h"
#include "game/home/rewards/reward_events.h"
#include "game/home/rewards/reward_track.h"
#include "game/home/rocket/rocket_events.h"
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/events/hint_events.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using enum RewardType;
using testing::ElementsAre;
using testing::FieldsAre;
using Life = UnlimitedLifeManager;
using RewardsTest = RulesTest;

TEST_F(RewardsTest, TextsParseWholeOrNotAtAll) {
    // Codes are read in either case and numbers may carry a plus sign or spaces. An unknown or
    // empty code counts as HINT, and a third field is ignored.
    EXPECT_EQ(ParseRewardList("h|3,x|+4,| 5 ,EC|1,L|30|9"),
              (Rewards{{HINT, 3}, {HINT, 4}, {HINT, 5}, {EPICCAT, 1}, {LIFE, 30}}));
    // One bad entry refuses the whole list, even the empty one after a trailing comma.
    for (const char* text : {"", "H", "H|x", "H:3", "H|3,"})
        EXPECT_FALSE(ParseRewardList(text)) << text;

    // A comma separates milestones, and a plus sign joins the rewards of one milestone.
    const RewardTrack track = RewardTrack::Parse("10-L|30,50-H|5+r|2").value();
    EXPECT_THAT(track.Thresholds(), ElementsAre(10, 50));
    EXPECT_EQ(track.MilestoneRewards()[1], (Rewards{{HINT, 5}, {ROCKET, 2}}));
    for (const char* text : {"", "10", "x-H|1", "-5-H|1", "10-H|1,", "10-H|1+", "5-H|1,0-H|1"})
        EXPECT_FALSE(RewardTrack::Parse(text)) << text;
}

TEST_F(RewardsTest, GrantsFillTheStockBeforeTheyAreReported) {
    const auto earned = Record<CurrencyEarnedEvent>();
    const auto balances = std::make_shared<std::vector<int>>();
    GlobalBus().Subscribe<CurrencyEarnedEvent>(Unbound([balances](const CurrencyEarnedEventParameters& grant) {
        // The stock is read inside the event handler, which shows that it is already updated when
        // a listener hears of the grant.
        balances->push_back(RewardController::GetCurrencyCount(grant.rewardType));
    }));

    constexpr RewardResource Pack = RewardResource::STARTER_PACK;
    RewardController::RewardIncreaseSystem(Rewards{{HINT, 5}, {SUBS, 4}, {ROCKET, 2}, {EPICCAT, 1}, {LIFE, 30}}, Pack);
    // SUBS and EPICCAT are passed over without a report.
    EXPECT_THAT(*earned, ElementsAre(FieldsAre(Pack, HINT, 5), FieldsAre(Pack, ROCKET, 2), FieldsAre(Pack, LIFE, 30)));
    // The player starts with 4 hints, so 5 more make 9. For LIFE the count that comes back is 9 as
    // well, the same as the hint stock.
    EXPECT_THAT(*balances, ElementsAre(9, 2, 9));
    // The 30 minutes of life are kept as 1800 seconds.
    EXPECT_EQ(Life::GetRemainingTime(), 1800);
}

TEST_F(RewardsTest, UsesAreReportedAndLeaveTheStockToTheirOwners) {
    // The controller must be initialized before the events are fired, or it would not be listening
    // for them.
    RewardController::Initialize();
    const auto used = Record<CurrencyUsedEvent>();
    GlobalBus().Fire<HintUsedEvent>({.gameType = GameType::DAILY});
    GlobalBus().Fire<RocketUsedEvent>({.rocketsShown = 6});
    EXPECT_THAT(*used, ElementsAre(FieldsAre(GameType::DAILY, HINT, -1, std::nullopt),
                                   FieldsAre(GameType::NORMAL, ROCKET, -1, 6)));
    // The report says -1, but the controller takes nothing from the stock, which stays at its
    // initial 4.
    EXPECT_EQ(Prefs::GetHintCount(), 4);
}

TEST_F(RewardsTest, EachPositionKnowsItsStretchAndTheLastOneRepeats) {
    // The last two numbers are the stretch around a level: it starts after the first and pays at
    // the second. From 2370 on, stretches of 20 levels repeat. The final one would end at
    // 2147483630 + 20, which does not fit an int, so it stops at the largest int.
    const std::map<int, RewardInfo> expected{
        {1, {HINT, 0, false, 0, 4}},
        {4, {HINT, 3, true, 0, 4}},
        {5, {HINT, 0, false, 4, 8}},
        {39, {HINT, 0, false, 38, 48}},
        {2390, {HINT, 5, true, 2370, 2390}},
        {2391, {HINT, 5, false, 2390, 2410}},
        {2410, {HINT, 5, true, 2390, 2410}},
        {2411, {HINT, 5, false, 2410, 2430}},
        // The last stretch of the range ends with it.
        {std::numeric_limits<int>::max(), {HINT, 5, false, 2147483630, std::numeric_limits<int>::max()}},
    };
    for (const auto& [level, reward] : expected)
        EXPECT_EQ(RewardCalculator::GetRewardInfo(level), reward) << level;
    // A level that pays is its own next reward: 8 gives the 3 hints due there, and 9 already looks
    // ahead to the following 4.
    for (const auto& [level, hints] : {std::pair{8, 3}, {9, 4}, {3000, 5}})
        EXPECT_EQ(RewardCalculator::GetNextReward(level), (RewardInfo{HINT, hints})) << level;

    // The level is raised before the reward is worked out. Fourteen wins pass three paying levels.
    for (int wins = 0; wins < 14; ++wins) {
        Prefs::IncreaseLevel();
        RewardController::LevelEndRewardControl();
    }
    EXPECT_EQ(Prefs::GetHintCount(), 4 + 3 + 3 + 4);
}

TEST_F(RewardsTest, AnUnusableTableLeavesThePreviousOneInForce) {
    const auto errors = RecordLoggedErrors();
    std::string& table = Tuning().RewardConfig.LevelProgressRewards;
    table = "";
    EXPECT_EQ(RewardCalculator::GetFirstRewardLevel(), 4);

    // The group marked 0 adds nothing, so the last group, two empty levels and a rocket, repeats
    // from the start. Rockets fall on levels 3, 6 and 9, which puts level 9 in the stretch from 6
    // to 9.
    table = "0-e,h:2|e,E,r:1";
    EXPECT_EQ(RewardCalculator::GetRewardInfo(9), (RewardInfo{ROCKET, 1, true, 6, 9}));
    for (const char* text : {"9-e", "h:1|x-h:1", "h:1,h", "h:1|"}) {
        table = text;
        EXPECT_EQ(RewardCalculator::GetFirstRewardLevel(), 3) << text;
        EXPECT_EQ(RewardCalculator::GetNextReward(1).rewardType, ROCKET) << text;
    }
    // One error for the empty table and one for each of the four bad texts, although each bad text
    // is asked about twice.
    EXPECT_EQ(errors->size(), 5);
}

TEST_F(RewardsTest, DailyRewardsComeRoundFromTheVeryFirstDay) {
    const auto earned = Record<CurrencyEarnedEvent>();
    // Index 0 is paid the last entry, and indexes 1 and 2 the first and second, so the index
    // before the first wraps round to the end of the table.
    Tuning().RewardConfig.DailyRewards = "H:2,R:1,L:30";
    for (int index = 0; index < 3; ++index) {
        Prefs::SetDailyLevelIndex(index);
        RewardController::DailyLevelEndRewardControl();
    }
    constexpr RewardResource Daily = RewardResource::DAILYEND;
    EXPECT_THAT(*earned,
                ElementsAre(FieldsAre(Daily, LIFE, 30), FieldsAre(Daily, HINT, 2), FieldsAre(Daily, ROCKET, 1)));

    Tuning().RewardConfig.DailyRewards = "R:1,";
    // The trailing comma makes the new table unusable. Asked directly, position 0 gives the first
    // entry of the earlier table.
    EXPECT_EQ(RewardCalculatorDailyGame::GetDailyReward(0), (RewardInfo{HINT, 2, true}));
}

TEST_F(RewardsTest, UnlimitedLifeIsExtendedWhileItRunsAndStartsAfreshAfter) {
    // Up to level 3 lives are unlimited without any timer; from level 4 a running duration is
    // needed.
    Prefs::SetLevel(3);
    EXPECT_TRUE(Life::HasUnlimitedLives());
    Prefs::SetLevel(4);
    EXPECT_FALSE(Life::HasUnlimitedLives());

    Life::SetUnlimitedLifeDuration(30);
    WallClock::Set({2026, 12, 16, 12, 5});
    // Life is still running, so the start stays at 12:00 local time and only the duration grows:
    // 30 + 10 minutes are 2400 seconds, ending at 12:40.
    Life::SetUnlimitedLifeDuration(10);
    // 11:00 UTC, in ticks since the year 1, with the top bit set.
    EXPECT_EQ(Preferences::GetString("zorla_unlimited_life_starting_time"), "-8584041880854775808");
    EXPECT_EQ(Preferences::GetInt("zorla_unlimited_life_duration"), 2400);

    // Exactly at the end nothing remains, yet this moment still counts as unlimited. A minute
    // later the remaining time is -60.
    WallClock::Set({2026, 12, 16, 12, 40});
    EXPECT_TRUE(Life::HasUnlimitedLives());
    WallClock::Set({2026, 12, 16, 12, 41});
    EXPECT_FALSE(Life::HasUnlimitedLives());
    EXPECT_EQ(Life::GetRemainingTime(), -60);
    Life::SetUnlimitedLifeDuration(10);
    // The old period is over, so the new one counts from now and the overdue minute is not
    // deducted.
    EXPECT_EQ(Life::GetRemainingTime(), 600);

    Tuning().LifeConfig.IsActive = false;
    EXPECT_FALSE(Life::IsActive());
    Tuning().LifeConfig.IsActive = true;
    // A starting date that cannot be read leaves the feature inactive.
    Prefs::SetUnlimitedLifeStartingDate("soon");
    EXPECT_FALSE(Life::IsActive());
}

TEST_F(RewardsTest, ChangingTheClocksNeitherTakesNorGivesUnlimitedLife) {
    // The clocks go from 2:00 to 3:00 this night, so 1:50 to 3:10 is only 20 real minutes, and 10
    // of the 30 are left.
    WallClock::Set({2026, 3, 29, 1, 50});
    Life::SetUnlimitedLifeDuration(30);
    WallClock::Set({2026, 3, 29, 3, 10});
    EXPECT_EQ(Life::GetRemainingTime(), 10 * 60);

    // Here the hour from 2:00 to 3:00 comes twice. From 1:50 to 3:00 takes 130 real minutes, 10
    // more than the 120 granted.
    WallClock::Set({2026, 10, 25, 1, 50});
    Life::SetUnlimitedLifeDuration(120);
    WallClock::Set({2026, 10, 25, 3, 0});
    EXPECT_EQ(Life::GetRemainingTime(), -10 * 60);
}

} // namespace
} // namespace lanternook
