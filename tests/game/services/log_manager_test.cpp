/*
 * Fires game events at LogManager and checks the records that reach the "analytics" channel of the
 * call log, as exact text where the format matters. The first test needs no fixture: it calls the
 * helpers that split long values into several parameters. In the others the fixture registers the
 * logger and initializes the managers, Start brings up the backend and discards what startup
 * logged, and Sent takes the records made since it was last called. LogManager keeps state between
 * events, such as whether a level has started or which revenue milestone was sent, so the order of
 * the events in a test matters.
 */
#include "game/services/analytics/log_manager.h"

#include "device/attribution.h"
#include "engine/net/http.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_level_statistics.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_events.h"
#include "game/services/analytics/log_parameters.h"
#include "game/services/settings/settings_events.h"
#include "support/backend_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The limit counts UTF-16 units, not bytes: 89 letters and "猫" make 90 and stay whole, while "🐈"
// takes two units, so 89 + 2 passes the limit and the cut falls before it. The helpers number
// their pieces differently. DivideParameter counts pieces (zoom_1, zoom_2), and numbers even a
// single one. AddOption leaves an uncut name bare and otherwise appends the position, from one, of
// the piece's first unit: 91 after 90 letters, 90 after 89.
TEST(LogParameters, LongTextsAreCutAtNinetyUnitsAndNeverInsideACharacter) {
    const std::string full(90, 'a');
    const std::string almostFull(89, 'a');
    LogParameters list;
    // An empty text adds no parameter here, whereas AddOption below keeps the name with an empty
    // value.
    DivideParameter(list, "", "none_");
    DivideParameter(list, full, "cats_");
    DivideParameter(list, full + "b", "zoom_");
    EXPECT_EQ(list, (LogParameters{{"cats_1", full}, {"zoom_1", full}, {"zoom_2", "b"}}));

    LogParameters options;
    AddOption(options, "network", "");
    AddOption(options, "ad_group", almostFull + "猫");
    AddOption(options, "campaign", full + "b");
    AddOption(options, "creative", almostFull + "🐈");
    EXPECT_EQ(options, (LogParameters{{"network", ""},
                                      {"ad_group", almostFull + "猫"},
                                      {"campaign1", full},
                                      {"campaign91", "b"},
                                      {"creative1", almostFull},
                                      {"creative90", "🐈"}}));
}

class LogManagerTest : public BackendTest {
protected:
    LogManagerTest() {
        Http::SetReachable(false);
        ServiceLocator::Register<ILogger>(std::make_shared<FirebaseLogger>());
        SectionManager::Initialize();
        LogManager::Initialize();
    }

    // Taking empties the channel, so each expectation covers only the events fired since the last
    // call.
    static std::vector<std::string> Sent() { return TakeCalls("analytics"); }
    static void Start() {
        StartBackend();
        Sent();
    }

    // `total` is the revenue so far, not what this impression added. The video source is filled in
    // for every format, so a record that says "none" shows that the format decides, not a missing
    // source.
    static void Earn(const char* format, float total) {
        OnAdRevenueEventParameters impression;
        impression.adInfo.adFormat = format;
        impression.totalRevenue = total;
        impression.rewardVideoSourceType = RewardVideoSourceType::LEVEL_FAIL;
        GlobalBus().Fire<OnAdRevenueEvent>(impression);
    }

    const std::shared_ptr<LevelStatistics> statistics = std::make_shared<LevelStatistics>();
};

// The second creation logs nothing, because the level already counts as started; the fail clears
// that, and the creation after it logs level_started again.
TEST_F(LogManagerTest, AFailIsACompletionWithStatusZeroAndLetsTheLevelStartAgain) {
    Start();
    const auto deletions = Record<LevelStatisticsLogEvent>();
    GlobalBus().Fire<LevelCreatedEvent>({});
    GlobalBus().Fire<LevelCreatedEvent>({});
    EXPECT_THAT(Sent(), ElementsAre(R"(level_started {"level":"1"})"));

    // Each list has its own separators in the record: cats use # between fields and | between
    // entries, wrong moves use #, and hints and zooms use - within an entry, with a comma between
    // hints. The values that are already text pass through unchanged, "-2.00" included.
    statistics->foundCatTimeInSecondsListv2 = {{7, 3, "1.00:2.00", "4.50"}, {2, 5, "0.00:0.00", "1.00"}};
    statistics->wrongMoveTimeInSecondsListv2 = {{4, "1.50", "-2.00"}};
    statistics->hintTimeInSecondsListv2 = {{2, 4}, {3, 8}};
    statistics->zoomTimeInSecondsList = {{1, "0.75"}};
    statistics->gameTimeInSeconds = 9;
    statistics->reviveCount = 1;
    GlobalBus().Fire<LevelFailedEvent>({.levelIndex = 1, .levelId = 81, .levelStatistics = statistics});
    GlobalBus().Fire<LevelCreatedEvent>({});
    EXPECT_THAT(Sent(),
                ElementsAre(R"(level_completed {"level":"1","levelId":"81","status":"0",)"
                            R"("wrongMove":"4#1.50#-2.00","hints":"2-4,3-8","duration":"9","isLegendary":"False",)"
                            R"("revive":"1","cats_1":"7#3#1.00:2.00#4.50|2#5#0.00:0.00#1.00","zoom_1":"1-0.75"})",
                            StartsWith("level_started")));
    // Three creations and one fail lead to a single LevelStatisticsLogEvent.
    EXPECT_EQ(deletions->size(), 1u);
}

// Three of the four events carry level 50, yet the milestone comes once and last, after the normal
// one. A hard level event has its own record name, so it can't be mistaken for normal progress.
TEST_F(LogManagerTest, OnlyANormalLevelReachesAMilestone) {
    Start();
    GlobalBus().Fire<LevelCompleteEvent>({50, 1, statistics, GameType::HARD_LEVEL_EVENT});
    GlobalBus().Fire<LevelCompleteEvent>({50, 1, statistics, GameType::DAILY});
    GlobalBus().Fire<LevelCompleteEvent>({51, 1, statistics, GameType::NORMAL});
    GlobalBus().Fire<LevelCompleteEvent>({50, 1, statistics, GameType::NORMAL});
    EXPECT_THAT(Sent(), ElementsAre(StartsWith("hard_level_event_level_completed"), StartsWith("level_completed"),
                                    StartsWith("level_completed"), StartsWith("level_50_reached")));
}

// The third value of a completion is the total played: 7 brings dailylevel_7_reached, while 8
// brings no such record. Level 10059 is the last slot and is reported as level 60, counted from
// one. An empty list, like the hints here, is sent as an empty string and not left out.
TEST_F(LogManagerTest, DailyLevelsReportTheirCountsAndTheLastSlot) {
    Start();
    const auto daily = std::make_shared<DailyLevelStatistics>();
    daily->wrongMoveTimeInSecondsList = {3, 8};
    GlobalBus().Fire<DailyLevelFailedEvent>({10002, daily, FailType::TIMER});
    GlobalBus().Fire<DailyLevelCompleteEvent>({10058, daily, 7});
    GlobalBus().Fire<DailyLevelCompleteEvent>({10059, daily, 8});
    EXPECT_THAT(Sent(),
                ElementsAre(R"(daily_level_completed {"level":"10002","status":"0","wrongMove":"3,8","hints":"",)"
                            R"("duration":"0","failType":"TIMER"})",
                            HasSubstr(R"("status":"1")"), StartsWith("dailylevel_7_reached"),
                            StartsWith("daily_level_completed"),
                            R"(daily_levels_finished {"level":"60","totalPlayedLevel":"8"})"));
}

// Every impression sends two records, and a milestone record may follow them. A total of exactly
// 10 is not enough, 10.5 reaches the milestone, and 11 doesn't send it again. The jump from 11 to
// 250 sends revenue_200_reached alone, without a record for any milestone passed on the way.
TEST_F(LogManagerTest, RevenueSendsOnlyTheHighestNewMilestoneAndOnlyAVideoHasASource) {
    Start();
    const auto none = HasSubstr(R"("rewarded_video_source":"none")");
    const auto fail = HasSubstr(R"("rewarded_video_source":"level_fail")");
    Earn("INTER", 10);
    EXPECT_THAT(Sent(), ElementsAre(none, none));
    Earn("REWARDED", 10.5f);
    EXPECT_THAT(Sent(), ElementsAre(fail, fail, StartsWith("revenue_10_reached")));
    Earn("INTER", 11);
    Earn("INTER", 250);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("levelID"), StartsWith("ad_impression"), none, none,
                                    StartsWith("revenue_200_reached")));
}

// A change of zero is not logged, so the first event leaves no record. In the second, "change" is
// the signed difference and "amount" a separate figure.
TEST_F(LogManagerTest, StockAndLanguageKeepTheirSpellings) {
    Start();
    GlobalBus().Fire<CurrencyEarnedEvent>({.amount = 0});
    GlobalBus().Fire<CurrencyUsedEvent>({GameType::DAILY, RewardType::HINT, -1});
    GlobalBus().Fire<LanguageChangedEvent>({"English", "German"});
    EXPECT_THAT(Sent(), ElementsAre(R"(currency_changed {"type":"HINT","change":"-1","amount":"4","source":"DAILY"})",
                                    R"(language_changed {"old_language":"English","new_langauge":"German"})"));
}

// The flag is stored in the preferences, so setting it while nothing could go out would mark a
// campaign as sent that analytics never received. An empty attribution doesn't set it either, even
// with the backend running. An empty field in a real campaign, here the ad group, is still sent.
TEST_F(LogManagerTest, TheCampaignCountsAsSentOnlyOnceItCouldBe) {
    const AttributionInfo spring{"web", "spring", "", "poster"};
    LogManager::OnAttribution(spring);
    EXPECT_FALSE(PlayerPrefsManager::IsAdjustCampaignEventSend());

    Start();
    LogManager::OnAttribution(AttributionInfo{});
    EXPECT_FALSE(PlayerPrefsManager::IsAdjustCampaignEventSend());
    LogManager::OnAttribution(spring);
    EXPECT_TRUE(PlayerPrefsManager::IsAdjustCampaignEventSend());
    EXPECT_THAT(Sent(), ElementsAre(R"(adjust_campaign_response {"network":"web","campaign":"spring","ad_group":"",)"
                                    R"("creative":"poster"})"));
}

} // namespace
} // namespace lanternook
