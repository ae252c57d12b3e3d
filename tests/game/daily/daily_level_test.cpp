/*
 * Runs daily levels with their timer, statistics and hint offer controllers, and checks the events
 * they send. Controllers are added before Create starts the level, so that they take part from the
 * first moment. Waiting moves the clock, while events for failing, continuing and wrong moves
 * stand in for the player. Recorded events are compared after the fact, and recording must begin
 * before the event of interest.
 */
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_level_statistics.h"
#include "game/daily/daily_game/level/daily_level_controllers.h"
#include "game/levels/events/hint_events.h"
#include "game/monetization/ads/ad_events.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using DailyLevel = LevelTest;

TEST_F(DailyLevel, APictureMayHaveATimeOfItsOwn) {
    const auto changes = Record<DailyTimerChangedEvent>();
    Tuning().DailyPuzzleDurationParameters = {{"1", 90}};
    Add<DailyTimerController>();
    // Index 61 wraps round the 60 pictures to slot 1 and gets that picture's 90 seconds; slot 0
    // has no entry and keeps 240.
    for (const auto& [index, seconds] : {std::pair{0, 240}, {1, 90}, {61, 90}}) {
        Prefs::SetDailyLevelIndex(index);
        Create();
        EXPECT_EQ(changes->back().remainigTime, seconds) << index;
    }
}

TEST_F(DailyLevel, AClockThatIsSwitchedOffStaysSilent) {
    const auto changes = Record<DailyTimerChangedEvent>();
    const auto ends = Record<DailyTimerFinishedEvent>();
    Tuning().DailyPuzzleConfig.IsTimerActive = false;
    Add<DailyTimerController>();
    Create();
    Wait(2);
    // Neither the starting time nor later ticks may be announced, or a display would show a clock
    // that does not run.
    EXPECT_THAT(*changes, IsEmpty());
    EXPECT_THAT(*ends, IsEmpty());
}

TEST_F(DailyLevel, StatisticsOutliveAReviveButNotARetry) {
    const auto& tracker = Add<DailyLevelProgressTracker>();
    Create();
    Wait(2);
    Find(0);
    GlobalBus().Fire<DailyLevelFailedEvent>({});
    Wait(10);
    properties.localEventBus->Fire<FailLevelContinueEvent>();
    Wait(1);
    GlobalBus().Fire<WrongMoveEvent>({});

    // A copy, so that it still holds the first attempt when the level is created again.
    const DailyLevelStatistics first = *tracker.GetLevelStatistics();
    EXPECT_THAT(first.foundCatTimeInSecondsList, SizeIs(1));
    // Two seconds before the failure and one after the revive make 3; the 10 between them are left
    // out.
    EXPECT_THAT(first.wrongMoveTimeInSecondsList, ElementsAre(3)) << "the time in the fail popup does not count";
    EXPECT_EQ(first.reviveCount, 1);

    // Creating the level as a retry starts new statistics, where the revive above went on with the
    // old ones.
    Create(nullptr, true);
    EXPECT_THAT(tracker.GetLevelStatistics()->foundCatTimeInSecondsList, IsEmpty());
}

TEST_F(DailyLevel, EachFindOffersAnInterstitialWithTheTimeSoFar) {
    const auto offers = Record<CheckInLevelInterstitialEvent>();
    const auto& tracker = Add<DailyLevelProgressTracker>();
    Create();
    Wait(2);
    for (const int id : {0, 1, 2, 3, 4})
        Find(id);

    ASSERT_THAT(*offers, SizeIs(5));
    EXPECT_EQ(offers->front().gameDuration, 2);
    // The level has five cats, so the fourth find is not yet the last.
    EXPECT_FALSE((*offers)[3].isLastCat);
    EXPECT_TRUE(offers->back().isLastCat);
    EXPECT_THAT(tracker.GetLevelStatistics()->foundCatTimeInSecondsList, SizeIs(5));
}

class DailyHintOffer : public LevelTest {
protected:
    DailyHintOffer() {
        config.InGameRewardedIsActive = true;
        config.InGameRewardedIsActiveInDaily = true;
        // A chance of 100 takes luck out of the test.
        config.InGameRewardedLevelStartChance = 100;
    }

    // The type is set first because the controllers and the level read their tuning from here on.
    // The tracker is added along with the offer's controller.
    void Play(InGameRewardedType type) {
        Tuning().InGameRewardedTypeConfig = {static_cast<int>(type), 5};
        Add<DailyLevelProgressTracker>();
        Add<DailyInGameRewardedController>();
        Create();
    }

    HintPopupInGameRewardedConfig& config = Tuning().HintPopupInGameRewardedConfig;
    // Recording starts when the fixture is built, so an offer made during Create is not missed.
    const std::shared_ptr<std::vector<InGameRewardedAppearEventParameter>> shows = Record<InGameRewardedAppearEvent>();
};

TEST_F(DailyHintOffer, NeedsItsOwnSwitch) {
    // The general switch stays on, so this shows that it is not enough for a daily level.
    config.InGameRewardedIsActiveInDaily = false;
    Play(InGameRewardedType::LEVEL_START_STREAK_TIMER);
    EXPECT_THAT(*shows, IsEmpty());
}

TEST_F(DailyHintOffer, ComesAtOnceAndCountsOnAfterExtraTime) {
    const auto hides = Record<InGameRewardedDisappearEvent>();
    Play(InGameRewardedType::LEVEL_START_STREAK_TIMER);
    EXPECT_THAT(*shows, SizeIs(1));

    GlobalBus().Fire<DailyLevelFailedEvent>({});
    Wait(16);
    // The offer's time stands still after the failure. Extra time sets it going again, and it then
    // runs out within 16 seconds.
    EXPECT_THAT(*hides, IsEmpty());
    GlobalBus().Fire<DailyTimerIncreaseEvent>();
    Wait(16);
    EXPECT_THAT(*hides, SizeIs(1));
}

TEST_F(DailyHintOffer, AMalformedRangeGivesWayToTheBuiltInOne) {
    // The text holds no numbers, and the offer must still come, using the built-in range.
    config.InGameRewardedLastCatAppearAmount = "some-cats";
    Play(InGameRewardedType::DEFAULT);
    Find(0);
    EXPECT_THAT(*shows, SizeIs(1)) << "four cats are left, the least of 4 to 6";
}

} // namespace
} // namespace lanternook
