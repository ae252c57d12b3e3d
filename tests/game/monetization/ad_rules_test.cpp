/*
 * Drives the ad manager through bus events, focus changes and simulated time, then compares what
 * the scripted device showed. Shown() hands over the ads since its last reading, so each reading,
 * including the one inside EndLevel, begins with an empty list. Counted() is the callback passed
 * to an ad, and Runs() tells how often it has run. The stored level matters throughout, because it
 * decides whether ads start, how long the pauses are and whether a banner appears.
 */
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/inspect.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/banner/banner_manager.h"
#include "support/ads_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdRulesTest : public AdsTest {
protected:
    // Reading Shown() uses up the list, so an ad reported by this result is not seen again by a
    // later check.
    static bool EndLevel(bool isNormalGame = true) {
        GlobalBus().Fire<OnLevelEndInterstitialCheck>({isNormalGame});
        return !Shown().empty();
    }

    // The clock jumps between losing and regaining focus without any frames being run, so only the
    // return can notice the absence.
    static void GoAwayFor(double seconds) {
        Service<GameLoop>().focusOut();
        WallClock::Set(WallClock::Now().AddSeconds(seconds));
        Service<GameLoop>().focusIn();
    }

    static float StripHeight() { return Ads().GetBannerArea().GetBannerAreaRectTransform().Size().y; }
};

TEST_F(AdRulesTest, NothingIsAskedForUntilTheFirstLevelIsDone) {
    const auto failures = Record<RewardedVideoFailEvent>();
    StartAds(1);
    // On the first level the request is dropped silently: no ad is shown and no failure is
    // announced either.
    Ads().ShowRewardedVideo(Counted(), RewardVideoSourceType::HINT);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(*failures, IsEmpty());

    SetLevel(2);
    GlobalBus().Fire<LevelCompleteEvent>({});
    Wait(0.1f);
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(AdRulesTest, WithoutAFetchNoAdIsReady) {
    StartAds(30, /*isFetched=*/false);
    EXPECT_TRUE(AdManager::IsInitialized());
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    EXPECT_FALSE(EndLevel());
}

TEST_F(AdRulesTest, InterstitialsBeginAboveTheirFirstLevelButADailyStartNeedsNoLevel) {
    StartAds(4);
    EXPECT_FALSE(EndLevel());
    Ads().ShowNormalLevelStartInterstitial(Counted());
    EXPECT_THAT(Shown(), IsEmpty());
    // A refused level start interstitial does not run its callback, while the daily one below runs
    // it once.
    EXPECT_EQ(Runs(), 0);

    Ads().ShowDailyLevelStartInterstitial(Counted());
    EXPECT_THAT(Shown(), ElementsAre("interstitial"));
    EXPECT_EQ(Runs(), 1);

    SetLevel(5);
    Wait(9);
    EXPECT_FALSE(EndLevel()) << "within ten seconds of another";
    EXPECT_TRUE(EndLevel());
    EXPECT_EQ(Runs(), 1);
}

TEST_F(AdRulesTest, ThePauseBetweenLevelEndsShrinksWithTheLevel) {
    // From level 5 to 25 the pause is 140 seconds less 5 for each level: 115 at 5, 90 at 10 and 15
    // at 25. Level 2 would give 130 by that sum but is held at 120, and beyond 25 it stays at 15.
    for (const auto& [level, seconds] : {std::pair{2, 120}, {5, 115}, {10, 90}, {25, 15}, {400, 15}}) {
        SetLevel(level);
        InterstitialIntervalManager::SetInterstitialTimerThreshold(4);
        EXPECT_EQ(InterstitialIntervalManager::InterstitialTimerThreshold(), seconds) << level;
    }
    const auto displayed = Record<InterstitialDisplayedEvent>();
    StartAds(30);
    EXPECT_TRUE(EndLevel());
    Wait(11);
    // The pause at level 30 is 15 seconds, so 11 are too few, for a daily level as well.
    EXPECT_FALSE(EndLevel(/*isNormalGame=*/false));
    Wait(3);
    Ads().GameFailInterstitial();
    EXPECT_THAT(Shown(), ElementsAre("interstitial"));
    EXPECT_EQ(displayed->back().interstitialCount, 2);
}

TEST_F(AdRulesTest, AnUnpacedDailyLevelIgnoresTheLevelEndTimerAndLeavesItRunning) {
    Tuning().DailyGameInterInterval = false;
    StartAds(30);
    EXPECT_TRUE(EndLevel());
    Wait(10);
    // With the pacing off, 10 seconds are enough although the pause is 15. The normal level end
    // that follows would fail if this ad had restarted the timer, since it comes only 10 seconds
    // later.
    EXPECT_TRUE(EndLevel(/*isNormalGame=*/false));
    Wait(10);
    EXPECT_TRUE(EndLevel());
}

TEST_F(AdRulesTest, ComingBackAfterTwoMinutesShowsOneUnlessAnAdTookTheFocus) {
    StartAds(30);
    GoAwayFor(119);
    EXPECT_THAT(Shown(), IsEmpty());

    Ads().ShowRewardedVideo({}, RewardVideoSourceType::HINT);
    Wait(0.5f);
    // The clock jumps while the video is on screen. The absence is longer than two minutes but was
    // caused by an ad, so no interstitial may follow it.
    WallClock::Set(WallClock::Now().AddMinutes(5));
    Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("rewarded"));

    GoAwayFor(121);
    EXPECT_THAT(Shown(), ElementsAre("interstitial"));

    const auto panel = Record<BackgroundInterstitialLoadingPanelEvent>();
    Tuning().BackgroundInterstitialLoadingPanel = true;
    Wait(10);
    GoAwayFor(121);
    EXPECT_THAT(Shown(), IsEmpty());
    // With the panel on, nothing is shown at the return itself. The ad follows within these 2
    // seconds, and the panel is signalled twice for this one ad.
    Wait(2);
    EXPECT_THAT(Shown(), ElementsAre("interstitial"));
    EXPECT_EQ(panel->size(), 2);
}

TEST_F(AdRulesTest, ALongLevelHasOneBreakAndNeverOnItsLastCat) {
    Tuning().InLevelInterstitialConfig.IsActive = true;
    // Keeps the banner away at level 30. Otherwise the LevelCreatedEvent below would put one into
    // Shown(), and breaksAfter would take it for a break.
    Tuning().AdRemoteConfig.BannerFirstLevel = 99;
    const auto praise = Record<CatFoundCongratulationEvent>();
    const auto breaksAfter = [](int seconds, bool isLastCat = false) {
        GlobalBus().Fire<CheckInLevelInterstitialEvent>({.isLastCat = isLastCat, .gameDuration = seconds});
        Wait(14);
        return !Shown().empty();
    };
    StartAds(30);
    // The limit is 240 seconds, inclusive. Neither refusal uses up the level's single break, which
    // the third call still gets. Only a new level makes another possible.
    EXPECT_FALSE(breaksAfter(239));
    EXPECT_FALSE(breaksAfter(240, /*isLastCat=*/true));
    EXPECT_TRUE(breaksAfter(240));
    EXPECT_FALSE(breaksAfter(300));
    GlobalBus().Fire<LevelCreatedEvent>({});
    EXPECT_TRUE(breaksAfter(240));
    EXPECT_EQ(praise->size(), 2);
}

TEST_F(AdRulesTest, AVideoPaysOnlyWhenItIsWatched) {
    const auto failures = Record<RewardedVideoFailEvent>();
    const auto revenues = Record<OnAdRevenueEvent>();
    const auto watch = [this](DeviceScript::Rewarded answer) {
        Script().rewarded = answer;
        Ads().ShowRewardedVideo(Counted(), RewardVideoSourceType::LEVEL_FAIL);
        Wait(1.2f);
    };
    StartAds(7);
    watch(DeviceScript::Rewarded::Pay);
    watch(DeviceScript::Rewarded::Abandon);
    // The abandoned video gives no reward but still earns revenue, hence one run against two
    // revenue events.
    EXPECT_EQ(Runs(), 1);
    ASSERT_EQ(revenues->size(), 2);
    EXPECT_EQ(revenues->back().rewardVideoSourceType, RewardVideoSourceType::LEVEL_FAIL);
    EXPECT_EQ(revenues->back().levelOrder, 7);
    EXPECT_FLOAT_EQ(revenues->back().totalRevenue, 4);

    watch(DeviceScript::Rewarded::Unavailable);
    ASSERT_EQ(failures->size(), 1);
    EXPECT_EQ(failures->front().infoKey, "noConnectionToastMessageKey");
    EXPECT_EQ(Runs(), 1);
}

TEST_F(AdRulesTest, AnInterstitialStandsInForAVideoOnlyWhileItPaysMore) {
    Tuning().RewardedInterstitialConversion = true;
    Script().revenue = {{"interstitial", 0.02}, {"rewarded", 0.02}};
    const auto conversions = Record<RewardedVideoInterstitialConversionEvent>();
    StartAds(7);
    // Changed after the first video was loaded, so it counts for the next one. The first request
    // is a tie at 0.02 and keeps the video. The second compares 0.02 with 0.015 and shows the
    // interstitial.
    Script().revenue["rewarded"] = 0.015;
    Ads().ShowRewardedVideo(Counted(), RewardVideoSourceType::HINT);
    EXPECT_THAT(Shown(), ElementsAre("rewarded"));

    Ads().ShowRewardedVideo(Counted(), RewardVideoSourceType::HINT);
    EXPECT_THAT(Shown(), ElementsAre("interstitial"));
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(conversions->size(), 1);

    EXPECT_TRUE(EndLevel()) << "it starts no pause";
    EXPECT_EQ(Runs(), 2);
}

TEST_F(AdRulesTest, AVideoCanBuyAPauseFromInterstitials) {
    Tuning().InterCooldownResetAfterRewardedVideo = true;
    StartAds(30);
    Ads().ShowRewardedVideo({}, RewardVideoSourceType::HINT);
    // Called only to empty the list. A video left in it would make EndLevel return true.
    Shown();
    // At level 30 the pause is 15 seconds, and the video has restarted it, so 11 are not enough.
    Wait(11);
    EXPECT_FALSE(EndLevel());
}

TEST_F(AdRulesTest, TheStripFollowsTheBannerFromItsFirstLevel) {
    Screen::SetShape({.size = {1080, 2400}});
    const auto clicks = Record<BannerAreaCloseButtonClicked>();
    const auto state = std::make_shared<GameState>();
    StartAds(3);
    GlobalBus().Fire<LevelCreatedEvent>({.gameState = state});
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(StripHeight(), 130);
    EXPECT_EQ(BannerManager::GetStaticBannerAreaHeight(), 130);
    EXPECT_THAT(ReachableButtons(), IsEmpty());

    SetLevel(4);
    GlobalBus().Fire<LevelCreatedEvent>({.gameState = state});
    EXPECT_THAT(Shown(), ElementsAre("banner"));
    EXPECT_EQ(StripHeight(), 193.75f);
    EXPECT_EQ(BannerManager::GetStaticBannerAreaHeight(), 193.75f);

    Tap(ReachableButtons().at(0).position);
    // The state object is shared with the event sent earlier, so the change is noticed without a
    // new event. The button can still be reached during a hint, but its tap is not announced.
    state->currentGameState = GameStateType::HINT;
    Tap(ReachableButtons().at(0).position);
    EXPECT_EQ(clicks->size(), 1);

    Tuning().BannerCloseButton = false;
    Ads().ShowBanner();
    // The close button accounts for 193.75 - 173.75 = 20 of the strip's height.
    EXPECT_EQ(StripHeight(), 173.75f);
    EXPECT_THAT(ReachableButtons(), IsEmpty());

    Ads().ShowBannerInMenu();
    EXPECT_EQ(StripHeight(), 130);
}

} // namespace
} // namespace lanternook
