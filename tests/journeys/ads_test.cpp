/*
 * Plays scripted sessions against a device whose answers to consent, ads and purchases are chosen
 * by the test, then checks what was shown, paid and saved. Sessions that begin with StartPlaying
 * have a single life, so one miss in Fail is enough to reach the retry button, where interstitials
 * are looked for. Shown ads and purchases are read by taking the recorded calls, so a reading
 * covers what happened since the one before it and the order of readings matters. The purchase
 * tests change the device's answer or its store file around a restart or a kill, to see that goods
 * arrive exactly once.
 */
#include "device/local/files.h"
#include "engine/text/localization.h"
#include "journeys/level_journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A player on level 5 with one life and no hints, past the tutorials.
class AdsJourney : public Journey {
protected:
    // The life rule is put in after the test's own values are parsed, so a "life_parameters" among
    // them is replaced. Fail depends on that single life: with two, one miss would not bring its
    // popup.
    void StartPlaying(std::string_view remoteValues = "{}", Json::Map services = {}) {
        Json::Map remote = Json::Parse(remoteValues).Members();
        remote["life_parameters"] = Json::Map{{"is_active", true}, {"life_count", 1}};
        Start({.prefs = PlayerAt(5, {{"zorla_hint", 0}}), .remote = remote, .set = std::move(services)});
        EnterLevel();
    }

    // Must be called while a level is in play, since it waits for the hint button first. It ends
    // with the fail popup open, ready for a retry or a video.
    void Fail() {
        WaitForButton("hintButton");
        Do("miss");
        WaitForPopup("LevelFailedPopup");
        // A press this soon after a miss would have the next miss forgiven.
        Wait(2);
    }

    /// The formats that have been shown since the last time, once they have run.
    Strings Ads() {
        // An ad asked for a moment ago needs time to be recorded. Without the wait it could be
        // missing here and turn up in the next reading instead.
        Wait(2);
        return TakeCallNames("ad");
    }

    // Reading the ads also uses up whatever was shown earlier in the test, so a banner or
    // interstitial not yet read is taken here too. The player is back in the level afterwards and
    // can fail again.
    bool RetryBringsInterstitial() {
        Fail();
        Tap("retryButton");
        return std::ranges::count(Ads(), "interstitial") > 0;
    }

    bool IsACatHinted() {
        // A level without cats in its snapshot counts as not hinted.
        const Json seen = See();
        return std::ranges::any_of(seen["cats"].Items(), [](const Json& cat) { return cat["hinted"] == true; });
    }
};

TEST_F(AdsJourney, TheConsentFormHoldsTheLoaderOnce) {
    Start({.set = Json::Map{{"consent", "ask"}}});
    // Ten seconds pass without an answer, to show that the loader does not give up waiting and go
    // on by itself.
    Wait(10);
    EXPECT_EQ(See()["scene"], "Loading");
    Tap("declineButton");
    WaitForScene("Game");
    // Declining is an answer as well: it is saved as 1, and the next start reaches the game with
    // no dialog.
    EXPECT_EQ(Pref("zorla_gdpr_status"), 1);

    Restart();
    WaitForScene("Game");
    EXPECT_TRUE(See()["dialog"].IsNull());
}

TEST_F(AdsJourney, BannersBeginAtTheirFirstLevelAndInterstitialsOnlyAboveTheirs) {
    // Both first levels equal the player's own level, 5. That is enough for the banner, which
    // begins at its level, but a retry there brings no interstitial yet.
    StartPlaying(R"({"ad_parameters": {"banner_first_level": 5, "interstitial_first_level": 5}})");
    EXPECT_THAT(Ads(), ElementsAre("banner"));
    EXPECT_FALSE(RetryBringsInterstitial());
}

TEST_F(AdsJourney, TheEndOfTheFirstInterstitialLevelBringsOneAndOffersToRemoveThem) {
    // A first banner level of 99 keeps banners away from a player on level 5, so the list of ads
    // can be compared whole. The interstitial comes here because level 5 is finished, not retried.
    StartPlaying(R"({"ad_parameters": {"banner_first_level": 99, "interstitial_first_level": 5},
                     "noad_parameters": {"menu_button_active": true, "end_game_button_active": true}})");
    Do("find");
    Tap("noAdsButton");
    EXPECT_THAT(Ads(), ElementsAre("interstitial"));
    Tap("purchaseButton");
    Wait(2);
    const Json::List purchases = TakeCalls("purchase");
    // This stops the test when the list is empty, because the lines below read its first element.
    ASSERT_EQ(purchases.size(), 1);
    EXPECT_EQ(purchases[0]["name"], "lanternook.no_ads");
    EXPECT_EQ(purchases[0]["params"]["currency"], "USD");
    EXPECT_THAT(Buttons(), Contains("levelEndNextButton"));
    // The paid offer disappears from the end of the level, while the way to the next level stays.
    EXPECT_THAT(Buttons(), Not(Contains("noAdsButton")));
}

TEST_F(AdsJourney, OnlyTheFirstInterstitialOfAnInstallationPushesTheNoAdsOffer) {
    StartPlaying(R"({"ad_parameters": {"banner_first_level": 99, "interstitial_first_level": 5},
                     "noad_parameters": {"forced_popup_active": true}})");
    Do("find");
    WaitForPopup("NoAdsPopup");
    EXPECT_EQ(Pref("zorla_interstitial_count"), 1);
    Tap("closeButton");
    WaitForButton("levelEndNextButton");

    Tap("levelEndNextButton");
    // The found cats of the finished picture must be gone first, or the search below could start
    // on the old level.
    WaitUntil("the next picture", [this] { return CountCats("found") == 0; });
    WaitForState("IDLE");
    FindCats();
    Tap("levelCompleteTapToClaimButton");
    WaitForButton("levelEndNextButton");
    // A forced popup gets time to open before its absence is taken as proof.
    Wait(2);
    EXPECT_THAT(Popups(), Not(Contains("NoAdsPopup")));
}

// The offer from the banner's tab takes every tap, so the level under it waits, in every kind of timed level: a clock
// shorter than the wait would otherwise end it under the offer.
TEST_F(AdsJourney, TheBannersOfferOverATimedLevelHoldsItsClockUntilItCloses) {
    // The clock made with 8 would run out well within the 20 seconds that the offer stays open, so
    // a clock that kept running could not go unnoticed.
    for (const TimedKind& kind : TimedKinds(8)) {
        SCOPED_TRACE(kind.name);
        Json::Map prefs = PlayerAt(17, {{"zorla_welcome_gift_shown", 1}});
        // The kind's own preferences go in last and win over the shared ones where a key is in
        // both.
        for (const auto& [key, value] : kind.prefs)
            prefs[key] = value;
        // With no interstitial to be had, none can come between the taps that lead to the level
        // and the offer.
        Start({.prefs = prefs, .remote = kind.remote, .set = Json::Map{{"interstitial", "unavailable"}}});
        for (const char* button : kind.way) {
            Wait(1);
            Tap(button);
        }
        WaitForState("IDLE");
        Tap("bannerCloseButton");
        WaitForButton("purchaseButton");
        // Events from the way into the level are dropped here, so that the count at the end holds
        // only what the offer and the clock caused.
        TakeCalls("analytics");
        const std::string shown = Clock();
        Wait(20);
        EXPECT_EQ(Clock(), shown);
        EXPECT_THAT(Popups(), ElementsAre("NoAdsPopup"));

        Tap("closeButton");
        Wait(3);
        EXPECT_NE(Clock(), shown) << "it runs again once the offer is closed";
        EXPECT_THAT(Popups(), IsEmpty());
        // Together with the 3 seconds above this makes 13 after the offer closed, more than the 8
        // of the clock. No end at all would mean a clock that stayed stopped, two ends a time that
        // ran out twice.
        Wait(10);
        std::vector<Json> ends;
        for (const Json& call : TakeCalls("analytics"))
            if (call["name"].AsString().ends_with("level_completed"))
                ends.push_back(call);
        EXPECT_EQ(ends.size(), 1) << "the time is up once";
    }
}

TEST_F(AdsJourney, InterstitialsKeepTheirDistance) {
    // Counting only the fixed waits, the second retry comes 2 + 10 + 2 = 14 seconds after the
    // first, under the minimum of 15. The third comes 2 + 20 + 2 = 24 later, which makes 38 and is
    // past the maximum of 35.
    StartPlaying(
        R"({"interstitial_interval_parameter": {"max_threshold": 35, "min_threshold": 15, "level_interval": 5}})");
    EXPECT_TRUE(RetryBringsInterstitial());
    Wait(10);
    EXPECT_FALSE(RetryBringsInterstitial());
    Wait(20);
    EXPECT_TRUE(RetryBringsInterstitial());
    // The retry that brought nothing is not counted.
    EXPECT_EQ(Pref("zorla_interstitial_count"), 2);
}

TEST_F(AdsJourney, AVideoBuysAHintOnlyWhenItIsWatched) {
    // The player has no hints, so the hint button asks for a video. The device answers in three
    // ways: no video and a toast, a video left early and no hint, a video watched and a hinted
    // cat.
    StartPlaying("{}", {{"rewarded", "unavailable"}});
    Tap("hintButton");
    WaitForText(Localization::Get("noConnectionToastMessageKey"));
    EXPECT_THAT(Ads(), Not(Contains("rewarded")));

    Set({{"rewarded", "abandon"}});
    Wait(20);
    Tap("hintButton");
    EXPECT_THAT(Ads(), ElementsAre("rewarded"));
    EXPECT_FALSE(IsACatHinted());

    Set({{"rewarded", "pay"}});
    Tap("hintButton");
    WaitUntil("a hinted cat", [this] { return IsACatHinted(); });
    // The hint that was paid for is used on a cat at once, so the stock ends where it began, at
    // zero.
    EXPECT_EQ(Pref("zorla_hint"), 0);
}

TEST_F(AdsJourney, AVideoContinuesALevelOnlyWhenItIsWatched) {
    StartPlaying();
    Fail();
    // Neither answer may close the popup, or the player would lose the chance to try the video
    // again.
    for (const char* const answer : {"unavailable", "abandon"}) {
        Set({{"rewarded", answer}});
        Tap("watchAdButton");
        Wait(2);
        EXPECT_THAT(Popups(), ElementsAre("LevelFailedPopup")) << answer;
    }
    Set({{"rewarded", "pay"}});
    Tap("watchAdButton");
    // The hint button can be pressed again once the level goes on, which makes it the sign that
    // the video has paid.
    WaitForButton("hintButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(AdsJourney, ThePriceLadderFollowsWhatAdsPay) {
    // The saved place on the price ladder for interstitials. It moves with the revenue that the
    // last shown ad reported.
    constexpr const char* Rung = "halvo_ads_incremental_index_Interstitial";
    StartPlaying(
        R"({"inter_ad_floor_logic_data": {"ad_floor_logic_type": 4, "incremental_start_floor": 1, "retry_count": 1}})",
        {{"revenue", Json::Map{{"interstitial", 0.06}}}});
    EXPECT_TRUE(RetryBringsInterstitial());
    EXPECT_EQ(Pref(Rung), 5);

    // The lower revenue is set before the restart, so the whole next session is paid at it and the
    // saved rung goes down from 5 to 2.
    Set({{"revenue", Json::Map{{"interstitial", 0.018}}}});
    Restart();
    EnterLevel();
    EXPECT_TRUE(RetryBringsInterstitial());
    EXPECT_EQ(Pref(Rung), 2);
    // Revenue is kept per thousand ads, oldest first: 0.06 becomes 60 and 0.018 becomes 18. The 60
    // also shows that the list outlives a restart.
    EXPECT_EQ(Pref("halvo_ads_last_five_cpm_values_Interstitial"), "60,18");
}

TEST_F(AdsJourney, NoAdsRemovesBannersAndInterstitialsForGoodAndLeavesVideos) {
    StartPlaying();
    EXPECT_THAT(Ads(), ElementsAre("banner"));
    // Closing the banner leads to the offer to remove ads, which is why a purchase button can be
    // tapped next.
    Tap("bannerCloseButton");
    Tap("purchaseButton");
    Wait(2);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Buttons(), Not(Contains("bannerCloseButton")));
    EXPECT_THAT(Texts(), Not(Contains("Stand-in ad")));
    EXPECT_FALSE(RetryBringsInterstitial());

    // The purchase has to hold in a new session too, where a banner would otherwise be shown on
    // entering the level.
    Restart();
    EnterLevel();
    EXPECT_THAT(Ads(), IsEmpty());
    EXPECT_FALSE(RetryBringsInterstitial());
    // Videos are asked for by the player in return for something, so they are still served after
    // the purchase.
    Tap("hintButton");
    EXPECT_THAT(Ads(), ElementsAre("rewarded"));
}

TEST_F(AdsJourney, AStarterPackThatIsPaidAfterItsPopupClosedArrivesAndItsButtonGoes) {
    // The purchase is held, so the popup can be closed while the payment is still open. With no
    // hints at the start, the reward "H:25" must bring the saved count to exactly 25.
    Start({.prefs = Json::Map{{"zorla_level", 6}, {"zorla_hint", 0}},
           .remote = Json::Parse(R"({"starterpack_parameters": {"is_active": true, "end_date": "2025/3/9/13",
                                     "will_timer_shown": true, "menu_button_active": true, "rewards": "H:25"}})"),
           .set = Json::Map{{"purchase", "hold"}}});
    WaitForText("2d");
    Tap("starterPackButton");
    Tap("purchaseButton");
    Tap("closeButton");
    WaitForButton("starterPackButton");

    Set({{"purchase", "complete"}});
    Wait(3);
    EXPECT_EQ(Pref("zorla_hint"), 25);
    EXPECT_THAT(Buttons(), Not(Contains("starterPackButton")));
}

TEST_F(AdsJourney, APurchaseThatEndsAtTheNextStartIsGrantedOnce) {
    StartPlaying(
        R"({"hint_popup_ingame_rewarded_parameters": {"hint_popup_is_active": true, "hint_popup_product1_amount": 7}})",
        {{"purchase", "hold"}});
    Tap("hintButton");
    Tap("product1PurchaseButton");
    Wait(2);
    // The game is killed with the payment still open, and it may be completed only after the new
    // start. Its goods then have to arrive without the popup that began the purchase.
    KillAndRestart();
    Set({{"purchase", "complete"}});
    WaitForScene("Game");
    EXPECT_EQ(Pref("zorla_hint"), 7);

    // Another start must not grant the pack again, which would make 14.
    Restart();
    WaitForScene("Game");
    EXPECT_EQ(Pref("zorla_hint"), 7);
}

TEST_F(AdsJourney, APurchasePaidJustBeforeAKillIsGrantedOnce) {
    // The store had not heard the hint pack confirmed, and the game was killed either before its goods were saved or
    // after.
    for (const bool wereGoodsSaved : {false, true}) {
        const Json::Map saved = {{"zorla_hint", 7}, {"zorla_iap_delivered_transactions", "local-1"}};
        Start({.prefs = PlayerAt(5, wereGoodsSaved ? saved : Json::Map{{"zorla_hint", 0}}),
               .remote = Json::Parse(R"({"hint_popup_ingame_rewarded_parameters": {"hint_popup_is_active": true,
                                         "hint_popup_product1_amount": 7}})")});
        WaitForScene("Game");
        // The file is replaced just before the kill, so the next start finds a purchase that still
        // waits for its confirmation.
        ReplaceFile(Folder() / "device" / "store.json",
                    R"({"unconfirmed": [{"id": "local-1", "productId": "lanternook.hints_small"}]})");
        // The second start catches a delivery that was made but not remembered.
        for (int start = 0; start < 2; ++start) {
            KillAndRestart();
            WaitForScene("Game");
            Wait(1);
            EXPECT_EQ(Pref("zorla_hint"), 7) << "goods saved: " << wereGoodsSaved << ", start " << start;
        }
    }
}

TEST_F(AdsJourney, APurchaseStaysUnconfirmedUntilItsGoodsAreSaved) {
    StartPlaying(
        R"({"hint_popup_ingame_rewarded_parameters": {"hint_popup_is_active": true, "hint_popup_product1_amount": 5}})");
    Tap("hintButton");
    // Reads the file afresh on each call, since the store changes it during the test. A file that
    // does not exist reads as an empty object.
    const auto unconfirmed = [this] {
        return Json::Parse(ReadWholeFile(Folder() / "device" / "store.json").value_or("{}"))["unconfirmed"].Items();
    };
    {
        // While this lock lives, the preferences cannot be written, though the running game
        // already counts the 5 hints. It must be released before the restart below, which needs to
        // save the goods before the purchase can be confirmed.
        const HeldWriteLock lock(Folder() / "preferences.db");
        Tap("product1PurchaseButton");
        Wait(3);
        EXPECT_EQ(Pref("zorla_hint"), 5);
        EXPECT_EQ(unconfirmed().size(), 1) << "confirmed while its goods could not be saved";
    }
    KillAndRestart();
    WaitForScene("Game");
    Wait(2);
    EXPECT_EQ(Pref("zorla_hint"), 5);
    EXPECT_THAT(unconfirmed(), IsEmpty());

    // With the purchase confirmed, one more start must leave the count at 5 and not make it 10.
    Restart();
    WaitForScene("Game");
    Wait(2);
    EXPECT_EQ(Pref("zorla_hint"), 5);
}

} // namespace
} // namespace lanternook
