/*
 * Checks how events, crash reports and attribution pass from the game to the backend services,
 * reading each service's channel in the call log. What is reported before StartBackend is the
 * recurring case: HalvoAnalytics and HalvoCrashlytic hold it until asked to send it, while
 * FirebaseVerboseLogger drops it. The later tests follow consent, campaign changes and the push
 * token from one service to another.
 */
#include "device/attribution.h"
#include "engine/scene/node.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/halvo_crashlytic.h"
#include "game/services/analytics/logger.h"
#include "game/services/backend/adjust_manager.h"
#include "game/services/backend/facebook_manager.h"
#include "game/services/backend/firebase_cloud_messaging_manager.h"
#include "support/backend_test.h"

namespace lanternook {
namespace {

using namespace testing;

class ReportingTest : public BackendTest {
protected:
    ReportingTest() {
        // HalvoAnalytics reaches the game only through these callbacks. Only level_20_reached has
        // a token; the empty string stands for an event without one.
        HalvoAnalytics::Initialize({
            .GetLevel = PlayerPrefsManager::GetLevel,
            .GetFirebaseInitialized = FirebaseManager::IsFirebaseInitialized,
            .GetAdjustEventToken = [](const std::string& name) { return name == "level_20_reached" ? "abc123" : ""; },
        });
    }
};

// Analytics gets text in lower case, the int and the float, with the level put first; the bool,
// the 64-bit number and the empty value are left out. The console line keeps all six as they were
// given, "Moon" with its capital.
TEST_F(ReportingTest, AnEventCarriesTheLevelAndOnlyTheKindsThatAnalyticsTakes) {
    StartBackend();
    HalvoAnalytics::SendEvent(
        "ad",
        {{"network", "Moon"}, {"count", 3}, {"value", 0.5f}, {"shown", true}, {"big", std::int64_t{7}}, {"none", {}}});

    EXPECT_THAT(TakeCalls("analytics"), ElementsAre(R"(ad {"level":"1","network":"moon","count":3,"value":0.5})"));
    EXPECT_EQ(TakeConsole().back(),
              "[Info][Analytics]: ad - network : Moon count : 3 value : 0.5 shown : True big : 7 none :  ");
}

TEST_F(ReportingTest, EarlyEventsAreCachedAndNotSentUnlessAskedFor) {
    HalvoAnalytics::SendEvent("early");
    StartBackend();
    EXPECT_THAT(TakeCalls("analytics"), IsEmpty());

    // Starting the backend doesn't send the cache by itself. The first call sends and empties it,
    // so the second adds nothing.
    HalvoAnalytics::SendCachedEvents();
    HalvoAnalytics::SendCachedEvents();
    EXPECT_THAT(TakeCalls("analytics"), ElementsAre(StartsWith("early")));
}

TEST_F(ReportingTest, OnlyAnEventWithATokenReachesAttribution) {
    StartBackend();
    // The event's name is built from the stored level, so level 20 finds the token and level 21
    // finds none.
    for (const int level : {20, 21}) {
        PlayerPrefsManager::SetNormalLevel(level);
        HalvoAnalytics::SendLevelCompleted({});
    }
    EXPECT_THAT(TakeCalls("attribution"), ElementsAre("abc123 {}"));
}

TEST_F(ReportingTest, TheSinkDropsEarlyEventsAndWhatTheFilterNamesExactly) {
    FirebaseVerboseLogger logger;
    TakeConsole();
    logger.LogEvent("early");
    EXPECT_THAT(TakeConsole(), IsEmpty());

    // Names are split at commas and compared whole, without trimming: " spaced" keeps its blank
    // and doesn't block "spaced", and "started" doesn't block "start". Parameters are blocked per
    // event, so zoom_1 is removed from "completed" but stays in "failed".
    StartBackend(Json::Parse(R"({"event_onoff_parameters": {"blocked_events": "started,shared, spaced",
                                                             "blocked_parameters": {"completed": "zoom_1,zoom_2"}}})"));
    for (const char* const name : {"started", "shared", "spaced", "start"})
        logger.LogEvent(name);
    for (const char* const name : {"completed", "failed"})
        logger.LogEvent(name, {{"zoom_1", "A"}, {"level", "4"}});

    EXPECT_THAT(TakeCalls("analytics"), ElementsAre("spaced {}", "start {}", R"(completed {"level":"4"})",
                                                    R"(failed {"zoom_1":"A","level":"4"})"));
    EXPECT_EQ(TakeConsole().back(), "Event Logged. Name: failed  Parameters: [*]zoom_1:A\n[*]level:4\n");
}

// The late report goes out at once and the early one only when the cache is sent, hence the
// reversed order. The second send finds the cache empty.
TEST_F(ReportingTest, CrashReportsWaitForTheBackend) {
    HalvoCrashlytic::SendNonFatalException(std::runtime_error("early"));
    StartBackend();
    HalvoCrashlytic::SendNonFatalException(std::runtime_error("late"));
    HalvoCrashlytic::SendCachedExceptionLogs();
    HalvoCrashlytic::SendCachedExceptionLogs();
    EXPECT_THAT(TakeCalls("crash"), ElementsAre(HasSubstr("late"), HasSubstr("early")));
}

TEST_F(ReportingTest, AHandlersErrorIsReportedAsNonFatal) {
    StartBackend();
    // The bus catches what a handler throws, so Fire returns here and the error becomes a report
    // with "fatal":false.
    GlobalBus().Subscribe<AdjustAttributionChangedEvent>([] { throw std::runtime_error("hairball"); });
    GlobalBus().Fire<AdjustAttributionChangedEvent>();
    TakeErrors();
    EXPECT_THAT(TakeCalls("crash"), ElementsAre(StartsWith(R"(nonfatal {"message":"hairball","fatal":false)")));
}

// A running backend alone sends nothing to attribution; the session waits for consent.
TEST_F(ReportingTest, ConsentStartsTheSessionAndHandsTheAttributionOn) {
    AdjustManager adjust;
    StartBackend();
    EXPECT_THAT(TakeCalls("attribution"), IsEmpty());

    adjust.SetUserConsent(true);
    Wait(0.1f);
    std::vector<std::string> names;
    // Takes the calls of all channels together, since the order between the services is what
    // counts here.
    for (const DeviceCall& call : CallLog::Take())
        names.push_back(call.name);
    EXPECT_THAT(names, ElementsAre("session", "measurement_consent", "adjust_campaign_response", "adjust_id"));
}

TEST_F(ReportingTest, OnlyANewCampaignIsAnnounced) {
    const auto changes = Record<AdjustAttributionChangedEvent>();
    for (const char* const campaign : {"spring", "spring", "", "Spring"}) {
        // Marked as sent before each call, so the flag read at the end shows what the last
        // campaign did. "spring" and "Spring" are the two changes, as case counts; the repeated
        // and the empty campaign announce nothing. A new campaign clears the flag, so that it can
        // be reported in its turn.
        PlayerPrefsManager::SetAdjustCampaignEventStatus(1);
        AdjustManager::AttributionChangedDelegate({.campaign = campaign});
    }
    EXPECT_THAT(*changes, SizeIs(2));
    EXPECT_FALSE(PlayerPrefsManager::IsAdjustCampaignEventSend());
}

TEST_F(ReportingTest, TheSmallServicesHearFromTheGame) {
    // The component is in place before the backend starts, and the start alone then brings the
    // push token to attribution.
    Node::Create("Messaging").AddComponent<FirebaseCloudMessagingManager>();
    StartBackend();
    EXPECT_THAT(TakeCalls("attribution"), ElementsAre(StartsWith("push_token")));

    FacebookManager::Initialize();
    Wait(0.1f);
    EXPECT_THAT(TakeCalls("social"), ElementsAre("activate_app {}"));
}

} // namespace
} // namespace lanternook
