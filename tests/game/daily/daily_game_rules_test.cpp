/*
 * Checks the daily game's rules for choosing a picture, reminding the player and measuring reward
 * progress. The day comes from a settable clock and the rest from preferences and tuning. Some
 * questions also write: asking for the slot can update the stored total, and asking about the
 * reminder uses up the day's chance. The order of calls in these tests therefore matters.
 */
#include "game/daily/daily_game/daily_game_manager.h"
#include "support/rules_test.h"

namespace lanternook {
namespace {

using Daily = DailyGameManager;
using DailyGameRulesTest = RulesTest;

TEST_F(DailyGameRulesTest, EachDayThatIsPlayedMovesOnByOnePicture) {
    WallClock::Set({2026, 12, 31, 23, 59, 30});
    Daily::AdvanceDailyIndex();
    // A second call on the same day changes nothing.
    Daily::AdvanceDailyIndex();
    Prefs::SetDailyGameFinished();
    EXPECT_EQ(Daily::GetCurrentSlot(), 0);
    EXPECT_EQ(Preferences::GetString("zorla_last_active_day_for_daily"), "26-12-31");
    EXPECT_EQ(Daily::GetNextDailyTimeSpan(), TimeSpan::FromSeconds(30));
    EXPECT_TRUE(Daily::IsCurrentDayGameFinished());

    WallClock::Set({2027, 1, 1});
    EXPECT_FALSE(Daily::IsCurrentDayGameFinished());
    Daily::AdvanceDailyIndex();
    Prefs::SetDailyGameFinished();
    EXPECT_EQ(Daily::GetDailyLevelName(Daily::GetCurrentSlot()), "daily_level_1");
    // The two stored dates are written differently: this one has a four-digit year and no leading
    // zeros.
    EXPECT_EQ(Preferences::GetInt("zorla_daily_game_finished2027.1.1"), 1);

    // Neither the days missed nor a fetched total matter.
    Prefs::SetDailyLevelIndex(59);
    Tuning().DailyGameCount = 90;
    WallClock::Set({2027, 1, 9});
    Daily::AdvanceDailyIndex();
    // Eight days have passed but the index moves by one. It wraps at the total of 60 in use, so 60
    // gives slot 0 although 90 has been fetched.
    EXPECT_EQ(Prefs::GetDailyLevelIndex(), 60);
    EXPECT_EQ(Daily::GetCurrentSlot(), 0);
}

TEST_F(DailyGameRulesTest, APlayerWhoHadSeenEveryPictureGoesOnWithTheFirstNewOne) {
    Prefs::SetDailyTotalLevelCount(30);
    Prefs::SetDailyLevelIndex(45);
    // An index of 45 is past the 30 pictures known before, so all were seen. The player goes to
    // slot 30, the first new one, not to 45, and the new total of 60 is stored.
    EXPECT_EQ(Daily::GetCurrentSlot(), 30);
    EXPECT_EQ(Preferences::GetInt("zorla_daily_game_total_count"), 60);
}

TEST_F(DailyGameRulesTest, TheReminderComesOnceADayUnlessTheDayIsDone) {
    Tuning().DailyGameReminderPopup = true;
    EXPECT_FALSE(Daily::IsDailyReminderPopupShowAvailable());
    Prefs::SetDailyIntroductionTutorial();
    EXPECT_TRUE(Daily::IsDailyReminderPopupShowAvailable());
    // The first true answer marks the day as reminded, so the same question is now refused.
    EXPECT_FALSE(Daily::IsDailyReminderPopupShowAvailable());

    WallClock::Set({2026, 12, 17});
    Prefs::SetDailyGameFinished();
    EXPECT_FALSE(Daily::IsDailyReminderPopupShowAvailable());
    WallClock::Set({2026, 12, 18});
    EXPECT_TRUE(Daily::IsDailyReminderPopupShowAvailable());
}

TEST_F(DailyGameRulesTest, TheFirstUnclaimedMilestoneDecidesTheSegment) {
    Daily::IncreaseDailyGameProgress();
    EXPECT_EQ(Prefs::GetDailyGameRewardProgress(), 0);
    // With the track switched off, wins add no progress and even 99 points allow no claim.
    EXPECT_FALSE(Daily::IsRewardClaimAvailable(99));

    Tuning().DailyGameProgressConfig.IsActive = true;
    struct Case {
        int progress, claims, into, length;
        bool canClaim;
    };
    // The milestones are at 7, 21 and 30. With one claimed, 10 is 3 into a segment of 14, and 21
    // fills it. With all claimed no segment is left, so the length is 0. Claims stay stored from
    // case to case, so their number must not fall.
    for (const Case& each :
         {Case{25, 0, 25, 7, true}, {10, 1, 3, 14, false}, {21, 1, 14, 14, true}, {32, 3, 32, 0, false}}) {
        SCOPED_TRACE(each.progress);
        Prefs::SetDailyGameRewardProgress(each.progress);
        for (int milestone = 0; milestone < each.claims; ++milestone)
            Prefs::SetClaimedDailyGameReward(milestone);
        EXPECT_EQ(Daily::GetDailyProgress(each.progress), each.into);
        EXPECT_EQ(Daily::GetCurrentRewardProgress(), each.length);
        EXPECT_EQ(Daily::IsRewardClaimAvailable(), each.canClaim);
    }
}

TEST_F(DailyGameRulesTest, AMalformedTrackIsLoggedOnceAndTheBuiltInOneServes) {
    const auto errors = RecordLoggedErrors();
    Tuning().DailyGameProgressConfig.RewardProgress = "7-L|30,oops";
    // One bad part rejects the whole text, so the first milestone is not kept from it. Both lists
    // are asked for, yet the error is logged once.
    EXPECT_THAT(Daily::GetRewardProgressList(), testing::ElementsAre(7, 21, 30));
    EXPECT_EQ(Daily::GetRewardInfoList().back().size(), 2);
    EXPECT_THAT(*errors, testing::ElementsAre(testing::HasSubstr("7-L|30,oops")));
}

} // namespace
} // namespace lanternook
