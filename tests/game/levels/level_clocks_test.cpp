/*
 * Runs the clocks of a level in game time: the countdown, the streak, the hint reminders,
 * unlimited life and the rewarded hint offer. Tuning is set before Create, events stop or resume a
 * clock, and Wait lets time pass between the checks. The tests count recorded events, so a clock
 * that fires twice fails as surely as one that never fires.
 */
#include "game/home/unlimited_life/unlimited_life_manager.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/hints/hint_reminder_controller.h"
#include "game/levels/offer/in_game_rewarded_controller.h"
#include "game/levels/save/level_progress_tracker.h"
#include "game/levels/timers/in_game_timer_controller.h"
#include "game/levels/timers/normal_game_with_timer_manager.h"
#include "game/levels/timers/streak_controller.h"
#include "game/levels/timers/unlimited_life_controller.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using LevelClocks = LevelTest;

// A level with 35 seconds on its clock, and 4 more whenever extra time is granted.
class LevelTimer : public LevelTest {
protected:
    LevelTimer() {
        Tuning().TimerLevelParameter = {{NormalGameWithTimerManager::CurrentLevelId(), {35, 4}}};
        Add<InGameTimerController>();
        Create();
    }

    // Reads the last change, so at least one must have been recorded.
    int Shown() const { return changes->back().remainigTime; }

    const std::shared_ptr<std::vector<InGameTimerChangedEventParameters>> changes = Record<InGameTimerChangedEvent>();
    const std::shared_ptr<std::vector<NoPayload>> ends = Record<InGameTimerFinishedEvent>();
};

TEST_F(LevelTimer, WarnsRunsOutOnceAndTakesExtraTime) {
    const auto warnings = Record<InGameTimerWarningEvent>();
    Wait(40);
    // Counting from 35 down to 0 shows 36 values, and the five seconds after the end add none.
    EXPECT_THAT(*changes, SizeIs(36));
    EXPECT_THAT(*warnings, SizeIs(2 + 11));
    EXPECT_THAT(*ends, SizeIs(1));

    // Extra time starts a clock that has already ended, so it shows 4 and can end a second time.
    GlobalBus().Fire<InGameTimerIncreaseEvent>();
    EXPECT_EQ(Shown(), 4);
    Wait(5);
    EXPECT_THAT(*ends, SizeIs(2));
}

TEST_F(LevelTimer, ALevelWithNoTimeEndsOnItsFirstFrameThatTakesTime) {
    Tuning().TimerLevelParameter = {{NormalGameWithTimerManager::CurrentLevelId(), {0, 4}}};
    // The constructor has already created a level with 35 seconds; creating again takes up the new
    // tuning.
    Create();
    // With time stopped, frames still run but take no time, so even an empty clock must not end.
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(*ends, IsEmpty());
    Time::SetScale(1);
    Frame();
    EXPECT_THAT(*ends, SizeIs(1));
}

TEST_F(LevelTimer, RunsOnlyWhileThereIsSomethingToPlay) {
    using enum GameStateType;
    for (const GameStateType held : {LEVELSTART, TUTORIAL_ZOOM, TUTORIAL_PANEL, ROCKET_ANIMATION}) {
        state.currentGameState = held;
        Wait(2);
    }
    // HINT lets the clock run, so here it is the pause alone that stops it.
    state.currentGameState = HINT;
    GlobalBus().Fire<GamePauseEvent>();
    Wait(2);
    EXPECT_EQ(Shown(), 35);

    GlobalBus().Fire<GameContinueEvent>();
    Wait(2.5f);
    level->catFoundCount = level->totalCatCount;
    Wait(40);
    // After 2.5 seconds 32.5 are left, which is shown as 33. The 40 seconds since then count for
    // nothing because every cat is found.
    EXPECT_EQ(Shown(), 33);
    EXPECT_THAT(*ends, IsEmpty());
}

TEST_F(LevelClocks, QuickFindsMakeAStreak) {
    const auto streaks = Record<CatFoundStreakEvent>();
    Tuning().StreakParameter = true;
    Add<StreakController>();
    Create();
    int id = 0;
    // The gaps of 1, 2 and 2.4 seconds join four finds into one streak, and 2.6 is too long. The
    // first pause only delays the first find.
    for (const float pause : {5.f, 1.f, 2.f, 2.4f, 2.6f}) {
        Wait(pause);
        Find(id++);
    }
    ASSERT_THAT(*streaks, SizeIs(2));
    EXPECT_EQ(streaks->back().streakCount, 4);
}

TEST_F(LevelClocks, RemindersComeOftenerForTheLastCat) {
    const auto reminders = Record<HintReminderEvent>();
    const auto animated = Record<HintAnimatedReminderEvent>();
    Tuning().HintReminderConfig = {.IsActive = true, .LastCatCount = 1, .AnimationStartDelay = 5};
    Add<LevelProgressTracker>();
    Add<HintReminderController>();
    Create();
    Wait(41);
    EXPECT_THAT(*reminders, SizeIs(2));
    EXPECT_THAT(*animated, IsEmpty());

    // Four of the five cats are found, which leaves the one that LastCatCount asks for.
    for (int id = 0; id < 4; ++id)
        Find(id);
    // Two reminders took 41 seconds before; now 31 seconds bring three, and the animated one comes
    // once.
    Wait(31);
    EXPECT_THAT(*reminders, SizeIs(2 + 3));
    EXPECT_THAT(*animated, SizeIs(1));
}

TEST_F(LevelClocks, UnlimitedLifeThatEndsInTheBackgroundIsReportedOnce) {
    const auto ends = Record<UnlimitedLifeCounterFinishedEvent>();
    UnlimitedLifeManager::SetUnlimitedLifeDuration(5);
    Add<UnlimitedLifeController>();
    Create();
    Wait(1);
    // Moves the wall clock alone, as time does while the game is in the background.
    WallClock::Set(WallClock::Now().AddMinutes(10));
    Service<GameLoop>().focusIn();
    // The second return and the second of play after it must not report the same end again.
    Service<GameLoop>().focusIn();
    Wait(1);
    EXPECT_THAT(*ends, SizeIs(1));
}

// A level with the rewarded offer switched on. Play takes the type of offer, since tuning has to
// be in place before the level is created.
class HintOffer : public LevelTest {
protected:
    void Play(InGameRewardedType type) {
        HintPopupInGameRewardedConfig& config = Tuning().HintPopupInGameRewardedConfig;
        config.InGameRewardedIsActive = true;
        config.InGameRewardedLevelStartChance = 100;
        // A range with equal ends: the offer waits until exactly three cats are left, which is
        // after the second of five finds.
        config.InGameRewardedLastCatAppearAmount = "3-3";
        Tuning().InGameRewardedTypeConfig = {static_cast<int>(type), 5};
        Add<InGameRewardedController>();
        Add<LevelProgressTracker>();
        Create();
    }

    const std::shared_ptr<std::vector<InGameRewardedAppearEventParameter>> shows = Record<InGameRewardedAppearEvent>();
    const std::shared_ptr<std::vector<NoPayload>> hides = Record<InGameRewardedDisappearEvent>();
};

TEST_F(HintOffer, ComesForTheLastCatsCountsDownAndReturns) {
    const auto reminders = Record<InGameRewardedReminderEvent>();
    Play(InGameRewardedType::TIMER_RETURN);
    Find(0);
    EXPECT_THAT(*shows, IsEmpty());
    Find(1);
    EXPECT_THAT(*shows, SizeIs(1));

    GlobalBus().Fire<LevelFailedEvent>({});
    // Twice as long as the offer lasts, but a failed level holds its countdown.
    Wait(30);
    EXPECT_THAT(*hides, IsEmpty());
    properties.localEventBus->Fire<FailLevelContinueEvent>();
    Wait(15.5f);
    EXPECT_THAT(*reminders, SizeIs(1));
    EXPECT_THAT(*hides, SizeIs(1));
    Wait(5);
    EXPECT_THAT(*shows, SizeIs(2));
}

TEST_F(HintOffer, CountsOnAfterExtraTime) {
    Play(InGameRewardedType::LEVEL_START_STREAK_TIMER);
    Wait(2);
    EXPECT_THAT(*shows, SizeIs(1));

    GlobalBus().Fire<LevelFailedEvent>({.failType = FailType::TIMER});
    // Long enough to end the offer had its countdown not been held since the failure; the same
    // wait after the extra time does end it.
    Wait(16);
    EXPECT_THAT(*hides, IsEmpty());
    GlobalBus().Fire<InGameTimerIncreaseEvent>();
    Wait(16);
    EXPECT_THAT(*hides, SizeIs(1));
}

TEST_F(HintOffer, TheDelayedOfferDiesWithItsLevel) {
    Play(InGameRewardedType::LEVEL_START_STREAK_INFINITE);
    GlobalBus().Fire<LevelCompleteEvent>({});
    Wait(2);
    EXPECT_THAT(*shows, IsEmpty());

    Create();
    Wait(1);
    // Replaces the level one second in, before the offer was due. It must not appear at the second
    // that the old level would have shown it, only two seconds into the new one.
    Create(nullptr, true);
    Wait(1);
    EXPECT_THAT(*shows, IsEmpty());
    Wait(1);
    EXPECT_THAT(*shows, SizeIs(1));
}

} // namespace
} // namespace lanternook
