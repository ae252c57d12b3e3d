/*
 * Plays a weekend event against a settable clock and checks its window, progress, rewards,
 * reminders and stored state. Initialize brings the stored state up to date and schedules a
 * reminder, and ResetHardLevelEvent moves to a new week when the clock has entered one. Wins raise
 * the progress to 80, which claims the current epic cat; the following week offers the next one.
 * Fetched tuning can switch the event on or add cats while the game runs.
 */
#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "support/reminder_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using Event = HardLevelEventManager;

class HardLevelEventRulesTest : public ReminderTest {
protected:
    // Level 50 is just enough to take part, and one level less shuts the event out. Three hard
    // levels are listed for it to deal.
    HardLevelEventRulesTest() {
        Config().IsActive = true;
        Tuning().SectionParameters["1"].Levels = "h-81,h-82,h-83";
        Prefs::SetLevel(50);
    }

    static HardLevelEventConfig& Config() { return Tuning().HardLevelEventConfig; }

    // 19 December 2026 lies inside the window. The reminders from starting up are taken away, so a
    // test sees just the ones it causes.
    static void StartOnSaturday() {
        WallClock::Set({2026, 12, 19});
        Event::Initialize();
        TakeNotifications();
    }
};

TEST_F(HardLevelEventRulesTest, TheWindowOpensAndClosesWithinAWeekThatBeginsOnMonday) {
    Event::Initialize();
    EXPECT_EQ(TakeNotifications().back(), "schedule 12181620 2026-12-18T16:00:00");

    // The window opens just after Friday 16:00, not on the stroke, and lasts to the end of Sunday.
    // The stored week is named by its Friday, so Monday 28 December already belongs to 1 January
    // of the next year.
    const std::vector<std::tuple<DateTime, bool, std::string>> walk{
        {{2026, 12, 18, 16}, false, "18122026"},
        {{2026, 12, 18, 16, 0, 1}, true, "18122026"},
        {{2026, 12, 20, 23, 59, 59}, true, "18122026"},
        {{2026, 12, 21}, false, "25122026"},
        {{2026, 12, 28}, false, "01012027"},
        {{2027, 1, 3, 12}, true, "01012027"},
        {{2027, 3, 28, 23, 30}, true, "26032027"},
    };
    for (const auto& [now, isEnabled, week] : walk) {
        SCOPED_TRACE(now.ToString());
        WallClock::Set(now);
        // The stored week changes here and not with the clock, so the call must come before the
        // checks.
        Event::ResetHardLevelEvent();
        EXPECT_EQ(Event::IsHardLevelEventEnable(), isEnabled);
        EXPECT_EQ(Preferences::GetString("zorla_hard_level_event_last_active_day"), week);
        // The seed is the week's digits read as a number, so "01012027" gives 1012027.
        EXPECT_EQ(Event::GetHardLevelGenerationSeed(), std::stoi(week));
    }
    EXPECT_EQ(Event::GetDifferenceTimeSpan(), TimeSpan::FromMinutes(30));

    Config().EndWeekDay = "sunday";
    // This setting puts the end at the midnight after the week's Monday, before the Friday
    // opening, so the event cannot be on.
    EXPECT_EQ(Event::GetEndingDateTime(), DateTime(2027, 3, 23));
    EXPECT_FALSE(Event::IsHardLevelEventEnable());
}

TEST_F(HardLevelEventRulesTest, TheLastWinBringsTheEpicCatAndTheNextWeekAnother) {
    StartOnSaturday();
    Prefs::SetHardLevelEventCurrentProgress(78);
    Event::IncreaseHardLevelEventProgress();
    EXPECT_FALSE(Prefs::IsEpicCatClaimed(0));
    Event::IncreaseHardLevelEventProgress();
    // The win that makes 79 replaces the reminder, while the one that makes 80 cancels it and
    // schedules no other.
    EXPECT_THAT(TakeNotifications(),
                ElementsAre("cancel 12202330", "schedule 12202330 2026-12-20T23:00:00", "cancel 12202330"));
    EXPECT_TRUE(Prefs::IsEpicCatClaimed(0));
    EXPECT_TRUE(Prefs::IsCatCollectionIndicatorOn(100000));
    EXPECT_EQ(Prefs::GetCollectionRewardProgress(), 1);
    // Finishing the track does not close the event; the next cat waits for the new week.
    EXPECT_TRUE(Event::IsHardLevelEventEnable());

    Prefs::SetHardLevelEventRewardStatus(0, 1);
    Prefs::SetHardLevelEventRewardStatus(7, 1);
    WallClock::Set({2026, 12, 21});
    Event::ResetHardLevelEvent();
    EXPECT_EQ(Event::GetCurrentEpicCatSection()->sectionId, 100001);
    EXPECT_EQ(Prefs::GetHardLevelEventCurrentProgress(), 0);
    EXPECT_FALSE(Prefs::IsHardLevelEventRewardClaimed(0));
    EXPECT_FALSE(Prefs::IsHardLevelEventRewardClaimed(7));
}

TEST_F(HardLevelEventRulesTest, ATierStaysCurrentUntilItIsClaimed) {
    StartOnSaturday();
    const auto fill = [] {
        return std::pair(Event::GetHardLevelEventProgress(20), Event::GetHardLevelEventRewardProgress(20));
    };
    // The first tier ends at 15 and the second at 50. Unclaimed, the first shows all 20 points
    // against 15; once claimed, 20 - 15 = 5 count towards the next 35.
    EXPECT_EQ(fill(), std::pair(20, 15));
    EXPECT_TRUE(Event::IsRewardClaimAvailable(20));
    Prefs::SetHardLevelEventRewardStatus(0, 1);
    EXPECT_EQ(fill(), std::pair(5, 35));

    Prefs::SetLevel(49);
    EXPECT_EQ(fill(), std::pair(0, 0));
    EXPECT_FALSE(Event::IsRewardClaimAvailable(80));
}

TEST_F(HardLevelEventRulesTest, AnOlderVersionsCountBecomesOwnedCats) {
    // Set before starting, because Initialize converts the count: 20 becomes cats 0 to 19, and the
    // count is then cleared so that it is not converted twice.
    Prefs::SetHardLevelEventTotalProgress(20);
    StartOnSaturday();
    EXPECT_TRUE(Prefs::IsEpicCatClaimed(19));
    EXPECT_EQ(Prefs::GetHardLevelEventTotalProgress(), 0);
    EXPECT_TRUE(Event::IsAllEpicCatsClaimed());
    EXPECT_FALSE(Event::IsHardLevelEventEnable());

    Tuning().TotalEpicCatCount = 21;
    CompleteFetch();
    // With all 20 cats owned there was none left to offer; raising the total to 21 makes index 20
    // the current one.
    EXPECT_EQ(Event::GetCurrentEpicCatSection()->sectionOrder, 20);
}

TEST_F(HardLevelEventRulesTest, AStoredCountBeyondWhatTheGameCanHaveOwnsOnlyThat) {
    for (const int count : {std::numeric_limits<int>::max(), 1001, -5}) {
        Preferences::DeleteAll();
        Prefs::SetHardLevelEventTotalProgress(count);
        StartOnSaturday();
        EXPECT_EQ(Prefs::IsEpicCatClaimed(999), count > 0) << count;
        EXPECT_FALSE(Prefs::IsEpicCatClaimed(1000)) << count;
        EXPECT_FALSE(Prefs::IsEpicCatClaimed(-1)) << count;
        EXPECT_EQ(Prefs::GetHardLevelEventTotalProgress(), 0) << count;
        // The conversion stops at 1000 cats, so a huge count cannot fill the storage with an entry
        // for each. A negative count gives none.
        EXPECT_LT(Preferences::All().size(), 1100u) << count;
        EXPECT_EQ(Prefs::GetHardLevelEventCurrentEpicCatID(), count > 0 ? -1 : 0) << count;
    }
}

TEST_F(HardLevelEventRulesTest, AWinOnAStoredProgressAtTheTopFinishesTheTrack) {
    StartOnSaturday();
    // Adding one to this value would overflow, so the win has to limit the progress to 80 instead.
    Prefs::SetHardLevelEventCurrentProgress(std::numeric_limits<int>::max());
    Event::IncreaseHardLevelEventProgress();
    EXPECT_EQ(Prefs::GetHardLevelEventCurrentProgress(), 80);
    EXPECT_TRUE(Prefs::IsEpicCatClaimed(0));
}

TEST_F(HardLevelEventRulesTest, AFetchThatSwitchesItOnDealsTheLevels) {
    Config().IsActive = false;
    StartOnSaturday();
    EXPECT_TRUE(SectionManager::IsHardLevelListEmpty());
    Config().IsActive = true;
    CompleteFetch();
    // Index 2 is the last of the three levels, so the whole list was dealt after the fetch.
    EXPECT_TRUE(SectionManager::GetHardLevelForEvent(2));
    EXPECT_TRUE(Event::IsHardLevelEventEnable());
}

TEST_F(HardLevelEventRulesTest, NothingIsStoredForACatThatIsNotInTheList) {
    StartOnSaturday();
    // The list holds indexes 0 to 19. The win still completes the track, but no claim or indicator
    // is written for an index that has no cat.
    Prefs::SetHardLevelEventCurrentEpicCatID(20);
    Prefs::SetHardLevelEventCurrentProgress(79);
    Event::IncreaseHardLevelEventProgress();
    EXPECT_TRUE(Event::IsHardLevelEventFinished());
    EXPECT_FALSE(Event::GetCurrentEpicCatSection());
    EXPECT_FALSE(Prefs::IsEpicCatClaimed(20));
    EXPECT_FALSE(Prefs::IsCollectionButtonIndicatorOn());
}

} // namespace
} // namespace lanternook
