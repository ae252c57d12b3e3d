/*
 * Sets tuning values, stored preferences and the clock, then asks the wheel's static functions
 * about its daily reset, its reminder, its spin totals and its slice weights. A new date only
 * makes a reset due: the spins come back when ResetFortuneWheel runs, which also stores the day.
 */
#include "game/daily/fortune_wheel/fortune_wheel_manager.h"
#include "game/daily/fortune_wheel/fortune_wheel_reward_calculator.h"
#include "game/levels/events/level_events.h"
#include "game/minigame/event/mini_game_event_manager.h"
#include "support/reminder_test.h"

namespace lanternook {
namespace {

using enum RewardType;
using testing::ElementsAre;
using testing::FloatEq;
using Wheel = FortuneWheelManager;
using FortuneWheelRulesTest = ReminderTest;

TEST_F(FortuneWheelRulesTest, ANewDayReplacesTheSpinsOnlyWhenItIsBegun) {
    Tuning().FortuneWheelPush = true;
    Prefs::SetLevel(11);
    EXPECT_FALSE(Wheel::CheckFortuneWheelPopupAppear());
    Prefs::SetLevel(12);
    EXPECT_TRUE(Wheel::CheckFortuneWheelPopupAppear());
    Wheel::ResetFortuneWheel();
    // Spending a spin here means that the 6 expected further down has to come from the second
    // reset.
    Prefs::DecreaseFortuneWheelRemainingFreeSpinCount();
    EXPECT_FALSE(Wheel::CheckFortuneWheelResetStatus());

    WallClock::Set({2026, 12, 17});
    EXPECT_TRUE(Wheel::CheckFortuneWheelResetStatus());
    EXPECT_FALSE(Wheel::IsFreeSpinAvailable());
    Wheel::ResetFortuneWheel();
    EXPECT_EQ(Wheel::GetRemainingCount(), 6);
    EXPECT_EQ(Preferences::GetString("zorla_fortunewheel_last_active_day"), "26-12-17");
}

TEST_F(FortuneWheelRulesTest, EveryLevelRenewsTomorrowsReminder) {
    Wheel::Initialize();
    // The last evening of a year makes tomorrow fall in another month and year. Two level events
    // still leave a single schedule entry.
    WallClock::Set({2026, 12, 31, 22});
    GlobalBus().Fire<LevelCreatedEvent>({});
    Prefs::SetLevel(12);
    GlobalBus().Fire<LevelCreatedEvent>({});
    Wheel::CancelFortuneWheelNotification();
    EXPECT_THAT(TakeNotifications(),
                ElementsAre("cancel 1011010", "schedule 1011010 2027-01-01T10:00:00", "cancel 12311010"));
}

TEST_F(FortuneWheelRulesTest, LargeCountsFromTheBackendAddUpWithoutWrappingAround) {
    // At the largest int a plain sum of these counts would overflow, so every total has to stop at
    // that value.
    constexpr int Most = std::numeric_limits<int>::max();
    Tuning().FortuneWheelConfig.SpinCount = Most;
    Tuning().MiniGameEventConfig.FreePlayCount = Most;
    Tuning().MiniGameEventConfig.AdPlayCount = Most;
    EXPECT_EQ(Wheel::TotalSpinCount(), Most);
    Wheel::ResetFortuneWheel();
    EXPECT_EQ(Wheel::GetRemainingCount(), Most);
    EXPECT_EQ(MiniGameEventManager::GetTotalPlayCount(), Most);
    EXPECT_EQ(MiniGameEventManager::GetRemainingCount(), Most);
}

TEST_F(FortuneWheelRulesTest, LargerPrizesAreRarer) {
    Tuning().FortuneWheelConfig.Slices = "R:1,R:2";
    EXPECT_THAT(FortuneWheelRewardCalculator(Wheel::GetSliceRewards()).Weights(),
                ElementsAre(12, 24, 6, 24, 8, 24, FloatEq(4.8f), 24));

    Tuning().FortuneWheelConfig.Weights = "H:24,R:72,H:1";
    Tuning().FortuneWheelConfig.Divider = "H:40";
    // LIFE has no entry in Weights and gets 0. Three rockets get 72 / 3 = 24. One hint gets 24,
    // which fits the first H entry and not the later H:1, and an amount of 0 must not divide by
    // zero.
    const FortuneWheelRewardCalculator calculator({{LIFE, 30}, {HINT, 1}, {HINT, 2}, {HINT, 0}, {ROCKET, 3}});
    EXPECT_THAT(calculator.Weights(), ElementsAre(0, 24, 3, 24, 24));
    // The life slice weighs 0, so index 1 is the only one that can be picked and the result is
    // fixed.
    EXPECT_EQ(FortuneWheelRewardCalculator({{LIFE, 30}, {HINT, 1}}).GetSlice(), 1);
}

} // namespace
} // namespace lanternook
