/*
 * Plays through the local ad service with scripted outcomes and checks which events arrive and in
 * what order. The fixture writes the events of three formats into one list, which a test empties
 * with TakeHeard between steps. Loading needs a started service and showing needs a loaded ad, and
 * answers come with a later frame, so the helpers step frames in between.
 */
#include "device/ads.h"
#include "device/local/call_log.h"
#include "device/local/dialogs.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/core/enums.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            AdEvents& events = ads.Events(format);
            // Failures are noted under the name of their error code, so a test can tell why
            // something failed and not just that it did.
            events.loadFailed.Add(Unbound([this](auto&, const AdError& error) { Hear(EnumName(error.code)); }));
            events.displayFailed.Add(
                Unbound([this](auto&, const AdError& error, auto&) { Hear(EnumName(error.code)); }));
            events.displayed.Add(Hearing("displayed"));
            events.revenuePaid.Add(Hearing("revenue"));
            events.receivedReward.Add(Hearing("reward"));
            events.hidden.Add(Hearing("hidden"));
        }
    }

    void Hear(std::string_view event) { _heard.emplace_back(event); }
    Action Hearing(const char* event) {
        // Keeps the bare pointer, so the text must outlive the listener, as string literals do.
        return Unbound([this, event] { Hear(event); });
    }
    // Empties the list as it hands it over, so the next check sees just what came since.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    void StartAndLoad(AdFormat format) {
        ads.Start({});
        Frame();
        ads.Load(format, "unit");
        Frame();
    }

    void ShowAndWait(AdFormat format, float seconds) {
        ads.Show(format, "unit");
        Wait(seconds);
    }

    AdMediation& ads = Device::Ads();
    DeviceScript& script = DeviceScript::Get();

private:
    std::vector<std::string> _heard;
};

TEST_F(AdsTest, ARewardedAdFreezesTheGameAndPaysBeforeItHides) {
    StartAndLoad(AdFormat::Rewarded);
    // Half a second ends while the ad is still up, and the further 0.6 s below takes it past its
    // end.
    ShowAndWait(AdFormat::Rewarded, 0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "revenue"));
    EXPECT_EQ(Dialogs::Current(), DialogKind::Rewarded);
    // The unscaled clock stands still too, so an ad stops more than a time scale of 0 would.
    EXPECT_EQ(Time::Delta(Clock::Unscaled), 0);

    Wait(0.6f);
    EXPECT_THAT(TakeHeard(), ElementsAre("reward", "hidden"));
    EXPECT_GT(Time::Delta(), 0);
    // A shown ad is used up and has to be loaded again.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(AdsTest, AnAdTakesTheFocusOnceWhateverTheWindowDoes) {
    Application::FocusChanged().Add(Unbound([this](bool hasFocus) { Hear(hasFocus ? "gained" : "lost"); }));
    StartAndLoad(AdFormat::Interstitial);
    ShowAndWait(AdFormat::Interstitial, 0.5f);
    // The window loses and regains focus while the ad already holds it, so neither change may
    // reach the listeners.
    Application::SetFocus(false);
    Application::SetFocus(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("lost", "displayed", "revenue"));
    Wait(0.6f);
    EXPECT_THAT(TakeHeard(), ElementsAre("gained", "hidden"));
}

TEST_F(AdsTest, AnAbandonedAdPaysNothing) {
    script.Set(Json::Map{{"rewarded", "abandon"}});
    StartAndLoad(AdFormat::Rewarded);
    ShowAndWait(AdFormat::Rewarded, 1.1f);
    // Revenue comes with the display, so it is earned even here. What an abandoned ad withholds is
    // the reward.
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "revenue", "hidden"));
}

TEST_F(AdsTest, NothingLoadsBeforeTheStartOrWithoutFill) {
    ads.Load(AdFormat::Interstitial, "unit");
    ShowAndWait(AdFormat::Interstitial, 0.1f);
    script.Set(Json::Map{{"interstitial", "unavailable"}});
    StartAndLoad(AdFormat::Interstitial);
    // The codes come from the load before the start, from showing what was never loaded, and from
    // the load that the script leaves unfilled, in that order.
    EXPECT_THAT(TakeHeard(), ElementsAre("NotStarted", "NotReady", "NoFill"));
    EXPECT_FALSE(Time::IsFrozen());
}

TEST_F(AdsTest, AnAdThatFailedToDisplayStaysReady) {
    StartAndLoad(AdFormat::Interstitial);
    StartAndLoad(AdFormat::Rewarded);
    ads.Show(AdFormat::Interstitial, "unit");
    // The interstitial is still up, so this show is refused with AlreadyShowing and the rewarded
    // ad is not spent.
    ShowAndWait(AdFormat::Rewarded, 1.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "revenue", "AlreadyShowing", "hidden"));
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(AdsTest, AFailingListenerDoesNotLeaveTheGameFrozen) {
    for (auto* signal : {&ads.Events(AdFormat::Rewarded).displayed, &ads.Events(AdFormat::Rewarded).revenuePaid})
        signal->Add([] { throw std::runtime_error("listener"); });
    ads.Events(AdFormat::Rewarded).receivedReward.Add([] { throw std::runtime_error("listener"); });
    StartAndLoad(AdFormat::Rewarded);
    ShowAndWait(AdFormat::Rewarded, 1.1f);
    // One error for each of the three throwing listeners: displayed, revenue and reward. The ad
    // still runs on to its end, which is what unfreezes the game.
    EXPECT_EQ(TakeErrors().size(), 3);
    EXPECT_EQ(TakeHeard().back(), "hidden");
    EXPECT_FALSE(Time::IsFrozen());
}

TEST_F(AdsTest, AUnitsOwnRevenueBeatsItsFormats) {
    script.Set(Json::Parse(R"({"revenue": {"interstitial": 0.5, "unit": 2}})"));
    std::vector<double> revenues;
    ads.Events(AdFormat::Interstitial).loaded.Add(Unbound([&](auto&, const AdInfo& ad) {
        revenues.push_back(ad.revenue);
    }));
    StartAndLoad(AdFormat::Interstitial);
    ads.Load(AdFormat::Interstitial, "other");
    Frame();
    // "unit" has an entry of its own and earns 2, while "other" has none and falls back on the 0.5
    // of its format.
    EXPECT_THAT(revenues, ElementsAre(2, 0.5));
}

TEST_F(AdsTest, ABannerCountsOneImpressionEachTimeItAppears) {
    ads.Start({});
    Frame();
    ads.CreateBanner("unit");
    ads.ShowBanner("unit");
    // Showing a banner that is already up is no new appearance, so the two calls before the frame
    // count as one. Hiding it in between, as below, makes the next show count again.
    ads.ShowBanner("unit");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Frame();
    EXPECT_EQ(CallLog::Take("ad").size(), 1);

    ads.HideBanner("unit");
    ads.ShowBanner("unit");
    Frame();
    EXPECT_EQ(CallLog::Take("ad").size(), 1);

    ads.DestroyBanner("unit");
    // A destroyed banner is gone until it is created anew, so showing it logs nothing.
    ads.ShowBanner("unit");
    Frame();
    EXPECT_THAT(CallLog::Take("ad"), IsEmpty());
}

TEST_F(AdsTest, TheConsentFormEndsWhileTimeStandsStill) {
    script.Set(Json::Map{{"consent", "accept"}});
    // With the scale at 0 the game's clock does not advance, so the form must not wait on it to
    // finish.
    Time::SetScale(0);
    EXPECT_FALSE(ads.HasUserConsent());
    ads.ShowConsentForm(Hearing("done"));
    Wait(1.1f);
    EXPECT_THAT(TakeHeard(), ElementsAre("done"));
    EXPECT_TRUE(ads.HasUserConsent());
}

} // namespace
} // namespace lanternook
