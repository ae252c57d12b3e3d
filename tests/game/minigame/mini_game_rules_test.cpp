/*
 * Checks the cups game's tables and the event's opening days and play counts by changing tuning
 * values, the stored level or the wall clock and then asking the static managers. For the event,
 * InitializeMiniGameEvent is called after such a change and before the state is read. The random
 * success chance is judged over a thousand picks.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"
#include "game/minigame/event/mini_game_event_manager.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using Cups = CupsAndBallManager;
using Event = MiniGameEventManager;
using MiniGameRulesTest = RulesTest;

int WinsInAThousand(int progress) {
    int wins = 0;
    for (int pick = 0; pick < 1000; ++pick)
        wins += Cups::IsGrabAndGoSelectionSuccess(progress) ? 1 : 0;
    return wins;
}

TEST_F(MiniGameRulesTest, EachRoundHasItsSpeedAndChanceAndTheLastServesForTheRest) {
    EXPECT_FLOAT_EQ(Cups::GetProgressShuffleSpeed(1), 0.85f);
    EXPECT_FLOAT_EQ(Cups::GetProgressShuffleSpeed(25), 0.4f);

    Tuning().CupsAndBallVariantConfig.SuccessChance = "100,0,30";
    EXPECT_EQ(WinsInAThousand(0), 1000);
    EXPECT_EQ(WinsInAThousand(1), 0);
    // Round 50 falls back on the last entry, 30 percent. The spread of such a count is about 14.5,
    // so a tolerance of 90 is some six times that and chance failures are very rare.
    EXPECT_NEAR(WinsInAThousand(50), 300, 90);
}

TEST_F(MiniGameRulesTest, MalformedTuningIsLoggedAndTheBuiltInUsed) {
    const auto errors = RecordLoggedErrors();
    Tuning().CupsAndBallConfig.RewardProgress = "3-H|1,seven";
    Tuning().CupsAndBallConfig.SpeedParameter = "10,,30";
    Tuning().CupsAndBallVariantConfig.SuccessChance = "0,half";

    EXPECT_EQ(Cups::GetRewardProgressList(), (std::vector{2, 6, 10}));
    EXPECT_FLOAT_EQ(Cups::GetProgressShuffleSpeed(0), 0.9f);
    EXPECT_EQ(WinsInAThousand(0), 1000);
    // One error for each bad setting, although the chance is asked for a thousand times.
    EXPECT_EQ(errors->size(), 3);
}

TEST_F(MiniGameRulesTest, TheEventOpensOnItsWeekdaysFromItsStartingLevel) {
    Tuning().MiniGameEventConfig.IsActive = true;
    Prefs::SetLevel(19);
    Event::InitializeMiniGameEvent();
    Event::SetMiniGameEventIntroduceTutorial();
    EXPECT_FALSE(Event::IsMiniGameEventActive());
    EXPECT_FALSE(Event::IsMiniGameEventIntroduced());

    Prefs::SetLevel(20);
    // These dates run from a Sunday to a Saturday, so every weekday is tried once.
    for (int day = 13; day <= 19; ++day) {
        WallClock::Set({2026, 12, day, 12});
        Event::InitializeMiniGameEvent();
        const bool isMondayOrWednesday = day == 14 || day == 16;
        EXPECT_EQ(Event::IsMiniGameEventActive(), isMondayOrWednesday) << day;
    }
}

TEST_F(MiniGameRulesTest, PlaysAreRefilledOnceADayAndDoNotCarryOver) {
    Event::InitializeMiniGameEvent();
    Event::DecreaseMiniGameRemainingFreeSpinCount();
    Event::DecreaseMiniGameRemainingAdSpinCount();
    // Raised on the same day, so it has no effect until the date changes. The 2 plays left over
    // are then dropped, not added to the new 6.
    Tuning().MiniGameEventConfig.AdPlayCount = 5;
    Event::InitializeMiniGameEvent();
    EXPECT_FALSE(Event::IsFreePlayAvailable());
    EXPECT_EQ(Event::GetRemainingCount(), 2);

    WallClock::Set({2026, 12, 17, 12});
    Event::InitializeMiniGameEvent();
    EXPECT_TRUE(Event::IsFreePlayAvailable());
    EXPECT_EQ(Event::GetRemainingCount(), 6);
}

} // namespace
} // namespace lanternook
