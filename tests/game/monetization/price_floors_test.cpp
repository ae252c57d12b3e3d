/*
 * Tests how price floors choose the next ad unit, first on the AdUnitService alone and then
 * through the HalvoAds facade with a scripted device. A ladder is a row of units with rising
 * floors; the prices of loaded ads move the current rung, and preferences keep the rung and the
 * last five prices. The facade tests read ad calls and analytics events from the call log, and
 * reading removes them. The rest covers the slot map and the monitor, which turns state changes
 * into tables and bounded histories.
 */
#include "device/settings.h"
#include "engine/storage/preferences.h"
#include "game/monetization/ads_sdk/halvo_ads.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/handlers/slot_map.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger.h"
#include "game/monetization/ads_sdk/monitor/ad_unit_state_debugger_overlay.h"
#include "game/monetization/ads_sdk/units/halvo_ads_prefs.h"
#include "support/backend_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Logic = AdFloorLogicType;

constexpr AdType Interstitial = AdType::Interstitial;

const Settings::AdUnits& Ids() {
    return Settings::Get().androidAdUnits;
}

/// The floors are 10, 15, 20, 30, 45, 65, 100 and 150.
std::string Rung(int index) {
    // The settings list the ladder from the dearest unit to the cheapest, so index 0 here is the
    // last entry, with the floor of 10. An index outside 0 to 7 throws.
    return Ids().interstitialLadder.at(7 - index);
}

class LadderTest : public GameTest {
protected:
    // Passes the tuning's ladders to the service, which then chooses the current rung anew.
    void Fetch() {
        units.SetRemoteAdUnits(Remote().InterstitialIncrementalAdUnitData, Remote().RewardedIncrementalAdUnitData);
    }
    std::string Current() { return units.GetIncrementalAdUnit(Interstitial)->AdUnitId; }

    AdUnitService units{AdUnitService::ReadAdUnits(), nullptr};
};

TEST_F(LadderTest, TheTableHasEveryUnitOfTheSettings) {
    // Both platforms are checked, whichever one the tests run as, because each unit named in the
    // settings needs its row in the table.
    for (const Settings::AdUnits& ids : {Settings::Get().androidAdUnits, Settings::Get().iosAdUnits})
        for (const auto& list : {ids.interstitialLadder,
                                 ids.rewardedLadder,
                                 {ids.banner, ids.interstitial, ids.rewarded, ids.highFloorInterstitial}})
            for (const std::string& id : list)
                EXPECT_TRUE(units.GetAdUnitData(id)) << id;
    EXPECT_EQ(units.GetBannerAdUnit()->AdUnitId, Ids().banner);
}

TEST_F(LadderTest, APriceMovesItByTheUnitThatFetchedIt) {
    struct Case {
        Logic logic;
        std::string unit;
        double cpm;
        int rung;
    };
    // A price seen by the no-floor unit leads to the lowest floor that covers it: 25 and 30 both
    // give 30, and 200 gives the top. On a rung, 35 moves one step up from 20 to 30, whereas the
    // ceiling logic goes straight to 45. A price of 5 leads to the bottom. The cases share one
    // service, so the unknown unit starts at the bottom and stays there.
    for (const auto& [logic, unit, cpm, rung] : {
             Case{Logic::Incremental, Ids().interstitial, 25, 3},
             Case{Logic::Incremental, Ids().interstitial, 30, 3},
             Case{Logic::Incremental, Ids().interstitial, 200, 7},
             Case{Logic::Incremental, Rung(2), 35, 3},
             Case{Logic::IncrementalToCeiling, Rung(2), 35, 4},
             Case{Logic::Incremental, Rung(2), 5, 0},
             Case{Logic::Incremental, "unknown", 90, 0},
             Case{Logic::Incremental, Ids().highFloorInterstitial, 5, 7},
         }) {
        units.Floors(Interstitial).logicType = logic;
        units.SetIncrementalAdUnitData(Interstitial, unit, cpm);
        EXPECT_EQ(Current(), Rung(rung)) << unit << " at " << cpm;
    }
}

TEST_F(LadderTest, AFetchStartsItAtTheMedianOfTheLastFivePrices) {
    // This decides only while there is no price history, as in the fetch that follows.
    units.Floors(Interstitial).startFloor = 5;
    Fetch();
    EXPECT_EQ(Current(), Rung(5));

    // The two middle prices of the first list are 20 and 30, and their mean of 25 is first covered
    // by the floor of 30, which is rung 3. One unreadable entry does not discard the list, or the
    // start would be rung 5 again. A price above all floors gives the top rung.
    for (const auto& [history, rung] : {std::pair{"40,10,30,20", 3}, {"12.5,abc,7", 0}, {"900", 7}}) {
        Preferences::SetString("halvo_ads_last_five_cpm_values_Interstitial", history);
        Fetch();
        EXPECT_EQ(Current(), Rung(rung)) << history;
    }
    // Five new prices push out the 900 stored before, as only five are kept, the newest last.
    for (const double cpm : {1.0, 2.5, 3.0, 4.0, 5.0})
        HalvoAdsPrefs::SetLastCpmValue(Interstitial, cpm);
    EXPECT_EQ(Preferences::GetString("halvo_ads_last_five_cpm_values_Interstitial"), "1,2.5,3,4,5");
}

TEST_F(LadderTest, ARemoteLadderKeepsOnlyItsOwnFormatsKnownUnits) {
    HalvoAdsPrefs::SetIncrementalAdUnitIndex(Interstitial, 3);
    // Two of the four entries survive: the unknown id and the rewarded unit are dropped. The
    // floors come from this list and not from the table, so Rung(6) at 70 is now cheaper than
    // Rung(0) at 80. The stored index 3 lies outside a ladder of two.
    Tuning().InterstitialIncrementalAdUnitData = {
        {Rung(0), 80}, {"unknown", 1}, {Ids().rewardedLadder[0], 2}, {Rung(6), 70}};
    Fetch();
    EXPECT_EQ(Current(), Rung(6)) << "the cheapest, as the stored rung is gone";

    Tuning().InterstitialIncrementalAdUnitData.clear();
    Fetch();
    // An empty ladder falls back on the no-floor unit and leaves the stored index as it was.
    EXPECT_EQ(Current(), Ids().interstitial);
    EXPECT_EQ(HalvoAdsPrefs::GetIncrementalAdUnitIndex(Interstitial), 3);
}

TEST(SlotMapTest, ANewIdTakesThePlaceOfTheOneRemovedLast) {
    SlotMap<int> map;
    for (const char* const id : {"a", "b", "c"})
        map.Set(id, 0);
    // Removing a and then b frees places 0 and 1. The last one freed is filled first, so d goes to
    // 1 and e to 0, and f is added at the end.
    map.Remove("a");
    map.Remove("b");
    for (const char* const id : {"d", "e", "f"})
        map.Set(id, 0);
    EXPECT_THAT(map.Entries(), ElementsAre(testing::Key("e"), testing::Key("d"), testing::Key("c"), testing::Key("f")));
}

class AdsSdkTest : public BackendTest {
protected:
    // The wait lets the SDK finish starting, so that a test can load at once.
    AdsSdkTest() {
        StartBackend();
        HalvoAnalytics::Initialize({.GetLevel = [] { return 1; }, .GetFirebaseInitialized = [] { return true; }});
        HalvoAds::InitializeSdk({});
        Wait(0.1f);
    }

    static void Load(Logic logic) {
        HalvoAds::SetRemoteValues(Interstitial, logic, 4, 1);
        HalvoAds::Load(Interstitial);
        Wait(0.1f);
    }

    /// Returns the unit's id.
    static std::string Show() {
        // Taking the calls also clears them for the next show. The at(0) throws if no ad was
        // shown, so a missing ad fails the test here.
        HalvoAds::Show(Interstitial);
        Wait(1.2f);
        return CallLog::Take("ad").at(0).params["ad_unit_id"].AsString();
    }

    /// The parameters of the analytics events of that name, since the last time.
    static Json::List Reported(std::string_view name) {
        // Every analytics call is taken from the log, including those with another name. One
        // reading therefore has to supply all that a test needs, and an empty name serves to
        // discard what came before.
        Json::List events;
        for (const DeviceCall& call : CallLog::Take("analytics"))
            if (call.name == name)
                events.push_back(call.params);
        return events;
    }

    static std::vector<int> RetryDelaysOf(const std::string& id, const Json::List& failures) {
        std::vector<int> delays;
        for (const Json& failure : failures)
            if (failure["ad_unit_id"] == id)
                delays.push_back(static_cast<int>(failure["retry_delay"].AsDouble()));
        return delays;
    }

    static void SetFill(bool hasFill) {
        DeviceScript::Get().interstitial =
            hasFill ? DeviceScript::Interstitial::Close : DeviceScript::Interstitial::Unavailable;
    }
};

TEST_F(AdsSdkTest, OfTwoFloorsTheBetterPayingIsShownOrAHighOneThatHidesItsPrice) {
    auto& revenue = DeviceScript::Get().revenue;
    // A revenue of 0 stands for a hidden price. The high floor unit is then preferred to a known
    // 0.004, but with a visible 0.002 it loses.
    revenue = {{Ids().highFloorInterstitial, 0}, {Ids().interstitial, 0.004}};
    Load(Logic::Multiple);
    EXPECT_EQ(Show(), Ids().highFloorInterstitial);

    revenue[Ids().highFloorInterstitial] = 0.002;
    Reported("");
    Load(Logic::Multiple);
    // Only the high floor unit was shown, so only that one has to be loaded again.
    EXPECT_EQ(Reported("interstitial_load_request").size(), 1) << "the other is still ready";
    EXPECT_EQ(Show(), Ids().interstitial);
}

TEST_F(AdsSdkTest, AWaitingAdLiftsTheLadderAndARungFollowsANoFloorAd) {
    // Revenue is per ad and floors are per thousand, so 0.09 is a price of 90. The lowest floor
    // that covers it is 100, which is rung 6. The ad already loaded for rung 3 stays ready
    // meanwhile.
    DeviceScript::Get().revenue = {{Ids().interstitial, 0.09}, {Rung(3), 0.05}};
    Load(Logic::IncrementalToCeiling);
    EXPECT_EQ(Show(), Ids().interstitial);
    EXPECT_EQ(HalvoAdsPrefs::GetIncrementalAdUnitIndex(Interstitial), 6);

    Reported("");
    Load(Logic::IncrementalToCeiling);
    EXPECT_EQ(Reported("interstitial_load_request").size(), 1) << "no second rung while one waits";
    // The waiting rung has its turn after the no-floor ad, although its price is only 50. That
    // price enters the history but does not move the ladder down from rung 6.
    EXPECT_EQ(Show(), Rung(3));
    EXPECT_EQ(HalvoAdsPrefs::GetIncrementalAdUnitIndex(Interstitial), 6);
    EXPECT_THAT(HalvoAdsPrefs::GetLastFiveCpmValues(Interstitial), ElementsAre(90, 50));
}

TEST_F(AdsSdkTest, OnlyTheNoFloorUnitIsRetriedForEver) {
    SetFill(false);
    Load(Logic::Multiple);
    // The no-floor unit fails at about 0, 2, 6, 14, 30 and 62 seconds. The wait doubles each time
    // up to 32, so six failures fit into this time and the next attempt is due at 94.
    Wait(63);
    const Json::List failures = Reported("interstitial_load_failed");
    EXPECT_THAT(RetryDelaysOf(Ids().interstitial, failures), ElementsAre(2, 4, 8, 16, 32, 32));
    // The high floor unit's failures end after the wait of 4.
    EXPECT_THAT(RetryDelaysOf(Ids().highFloorInterstitial, failures), ElementsAre(2, 4));

    SetFill(true);
    Wait(32);
    const Json::List loads = Reported("interstitial_loaded");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0]["load_fail_count"], 6);
    // The duration runs from the first request, across all retries: 2 + 4 + 8 + 16 + 32 + 32 = 94.
    EXPECT_NEAR(loads[0]["load_duration"].AsDouble(), 94, 0.5);
}

TEST_F(AdsSdkTest, AnExhaustedRungStartsOver) {
    SetFill(false);
    Load(Logic::Incremental);
    // The failures come at about 0, 2, 6 and 8 seconds. The one at 6 counts as a first failure
    // again, so its wait is back to 2.
    Wait(9);
    EXPECT_THAT(RetryDelaysOf(Rung(3), Reported("interstitial_load_failed")), ElementsAre(2, 4, 2, 4));
}

TEST_F(AdsSdkTest, AResetSdkLetsItsWaitingRetriesRunOutQuietly) {
    SetFill(false);
    Load(Logic::Incremental);
    // By now the first retry, at 2 seconds, has failed and the next is due at 6. That one falls
    // within the 10 seconds after the reset and must not ask for an ad.
    Wait(3);
    HalvoAds::Reset();
    Reported("");
    Wait(10);
    EXPECT_THAT(Reported("interstitial_load_request"), IsEmpty());
    EXPECT_THAT(Reported("interstitial_load_failed"), IsEmpty());
}

TEST_F(AdsSdkTest, AnUnknownLogicLoadsButIsNeverReady) {
    // The cast makes a value outside the named logics. The ad is loaded, but no rule says which
    // unit counts as ready until the low device unit is chosen, and then the same ad does without
    // another load.
    Load(static_cast<Logic>(9));
    EXPECT_EQ(Reported("interstitial_loaded").size(), 1);
    EXPECT_FALSE(HalvoAds::IsReady(Interstitial));
    HalvoAds::UseLowDeviceAdUnit();
    EXPECT_TRUE(HalvoAds::IsReady(Interstitial));
}

TEST_F(AdsSdkTest, ABannersWaitKeepsGrowingAcrossASuccess) {
    AdEvents& banner = Device::Ads().Events(AdFormat::Banner);
    // The first failure is followed by a successful load after 2 seconds, yet the second still
    // waits 4, so success does not reset the wait. The two checks bracket each delay to within 0.2
    // seconds.
    for (const float delay : {2.0f, 4.0f}) {
        banner.loadFailed(Ids().banner, {});
        Wait(delay - 0.2f);
        EXPECT_THAT(Reported("banner_loaded"), IsEmpty());
        Wait(0.4f);
        EXPECT_EQ(Reported("banner_loaded").size(), 1);
    }
}

TEST_F(AdsSdkTest, TheFacadesBannerIsTheTablesOwn) {
    EXPECT_EQ(HalvoAds::GetBannerLayout(), Rect()) << "before it is made";
    HalvoAds::CreateBanner();
    HalvoAds::ShowBanner();
    Wait(0.1f);
    const std::vector<DeviceCall> shown = CallLog::Take("ad");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].params["ad_unit_id"], Ids().banner);
    EXPECT_GT(HalvoAds::GetBannerLayout().Size().y, 0);

    HalvoAds::DestroyBanner();
    EXPECT_EQ(HalvoAds::GetBannerLayout(), Rect());
}

TEST_F(BackendTest, TheFacadeShowsNoBannerBeforeTheAdServiceHasStarted) {
    StartBackend();
    HalvoAds::InitializeSdk({});
    HalvoAds::CreateBanner();
    // This request comes too early and is not remembered. Even after the service has started and
    // the load has been retried, no banner appears until ShowBanner is called again.
    HalvoAds::ShowBanner();
    Wait(3) /* for the retry of the load that came too early */;
    EXPECT_TRUE(HalvoAds::IsMaxSdkInitialized());
    EXPECT_THAT(CallLog::Take("ad"), IsEmpty());
    HalvoAds::ShowBanner();
    Wait(0.1f);
    EXPECT_EQ(CallLog::Take("ad").size(), 1);
}

using MonitorTest = EngineTest;

TEST_F(MonitorTest, AnAnswerGoesToTheRoleThatAskedAndTheTableLinesUp) {
    const auto monitor = New<AdUnitStateDebugger>();
    const AdUnit rung{
        .AdUnitId = "0123456789abcdef", .CpmThreshold = 2.456, .AdUnitFloorType = AdUnitFloorType::IncrementalFloor};
    // The same id is now known in two roles, this one without a floor and the rung. The search
    // below is made for the rung.
    monitor->RegisterAdUnit({.AdUnitId = rung.AdUnitId});
    monitor->MarkState({.state = AdUnitRuntimeState::Searching, .reason = "load_request", .adUnit = &rung});
    Wait(0.5f);
    EXPECT_EQ(monitor->GetSearchingAdUnits(Interstitial), "89abcdef | Incremental | searching for 0.5s");

    // The answer carries only an id, so it is credited to the role that was searching. The rung's
    // row shows Loaded, while the no-floor row stays NotLoaded. Its revenue of 0.0025 is a price
    // of 2.50 per thousand, and the row's value column keeps the threshold, 2.456 rounded to 2.46.
    monitor->MarkState({.state = AdUnitRuntimeState::Loaded,
                        .reason = "loaded_callback",
                        .adUnitId = rung.AdUnitId,
                        .revenue = 0.0025});
    EXPECT_EQ(monitor->GetAlignedHeader(Interstitial),
              "AdUnitId(Last8) | FloorType   | CPMValue | Status    | Loaded | Shown | Failed");
    // Cells are padded to the widest entry of their column, so that the rows line up with the
    // header. An index past the last row gives an empty string.
    EXPECT_EQ(monitor->GetAlignedLine(Interstitial, 0),
              "89abcdef        | Incremental | 2.46     | Loaded    | 1      | 0     | 0     ");
    EXPECT_THAT(monitor->GetAlignedLine(Interstitial, 1), HasSubstr("NoFloor     | 0        | NotLoaded"));
    EXPECT_EQ(monitor->GetAlignedLine(Interstitial, 2), "");
    EXPECT_EQ(monitor->GetRecentEventsLatestFirst(9),
              "[Interstitial] 0.5s | Found | Id 0123456789abcdef | FloorValue 2.46 | CPM 2.50 | Search 0.50s\n"
              "[Interstitial] 0.0s | 89abcdef | Searching | Load Request");
}

TEST_F(MonitorTest, ItsHistoriesAreBounded) {
    const auto monitor = New<AdUnitStateDebugger>();
    for (int ad = 0; ad < 130; ++ad)
        monitor->MarkState({.state = AdUnitRuntimeState::Showing, .adUnitId = "stranger"});
    // Line breaks stand only between entries, so 119 of them mean 120 events kept out of 130, and
    // 39 mean 40 shown ads.
    EXPECT_EQ(std::ranges::count(monitor->GetRecentEventsLatestFirst(999), '\n'), 119);
    EXPECT_EQ(std::ranges::count(monitor->GetLastShownAdsLatestFirst(999), '\n'), 39);
    monitor->Clear();
    // Clearing also empties the event history, and then adds its own entry as the only one.
    EXPECT_EQ(monitor->GetRecentEventsLatestFirst(9), "Cleared all ad unit states");
    EXPECT_EQ(monitor->GetAdUnitCount(Interstitial), 0);
}

TEST_F(MonitorTest, ItsTypeFollowsItsWindow) {
    EXPECT_EQ(AdUnitStateDebuggerOverlay::FontSizeFor({972, 2016}), 23);
    EXPECT_EQ(AdUnitStateDebuggerOverlay::FontSizeFor({760, 420}), 17);
}

} // namespace
} // namespace lanternook
