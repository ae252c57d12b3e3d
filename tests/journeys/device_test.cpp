#include "device/ads.h"
#include "device/backend.h"
#include "device/device_info.h"
#include "device/review.h"
#include "device/sign_in.h"
#include "device/store.h"
#include "engine/scene/scene.h"
#include "journey.h"

namespace lanternook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The gallery scene starts none of the services, so that the test has them to itself.
class DeviceJourney : public Journey {
protected:
    void StartWith(const Json::Map& script) {
        Start({.set = script, .start = {.scene = "Gallery"}});
        Device::Ads().Start({});
        Wait(0.1);
    }

    // With no dialog up the value is null, which becomes the text "null" and can be compared like
    // a name.
    std::string Dialog() { return See()["dialog"].AsPlainText(); }
};

TEST_F(DeviceJourney, AdsStayUpThroughASceneLoad) {
    StartWith({{"rewarded", "ask"}});
    bool isRewarded = false;
    Device::Ads().Events(AdFormat::Rewarded).receivedReward.Add(Unbound([&] { isRewarded = true; }));
    Device::Ads().CreateBanner("banner");
    Device::Ads().ShowBanner("banner");
    Device::Ads().Load(AdFormat::Rewarded, "video");
    Device::Ads().Show(AdFormat::Rewarded, "video");
    Wait(0.1);
    // The load comes while the ad is up, so the ad and the banner must both outlive the scene that
    // showed them.
    Scene::Load("Gallery");
    Wait(0.1);
    EXPECT_EQ(Dialog(), "rewarded");
    EXPECT_THAT(Buttons(), ElementsAre("abandonAdButton"));

    Tap("finishAdButton");
    EXPECT_TRUE(isRewarded);
    EXPECT_THAT(TakeCallNames("ad"), ElementsAre("banner", "rewarded"));
    EXPECT_THAT(Texts(), Contains("Stand-in ad"));
    Device::Ads().HideBanner("banner");
    Wait(0.1);
    EXPECT_THAT(Texts(), Not(Contains("Stand-in ad")));
}

TEST_F(DeviceJourney, ThePlayerDecidesAPurchase) {
    StartWith({{"purchase", "ask"}});
    Strings outcomes;
    Device::Store().Start(
        {{"lanternook.no_ads", ProductType::NonConsumable}},
        {.onPurchased = Unbound([&](const std::string&, const std::string&) { outcomes.emplace_back("bought"); }),
         .onPurchaseFailed = Unbound([&] { outcomes.emplace_back("failed"); })});
    // Declining comes first, as a non-consumable product is bought only once; a refusal must leave
    // it open to a second try.
    for (const char* button : {"declineButton", "acceptButton"}) {
        Wait(0.1);
        Device::Store().Purchase("lanternook.no_ads");
        WaitForText("4.99 USD");
        EXPECT_EQ(Dialog(), "purchase");
        Tap(button);
    }
    EXPECT_THAT(outcomes, ElementsAre("failed", "bought"));
}

TEST_F(DeviceJourney, ThePlayerDecidesConsentSignInAndReview) {
    StartWith({{"consent", "ask"}, {"signIn", "ask"}, {"review", "ask"}});
    Device::Ads().ShowConsentForm({});
    EXPECT_EQ(Dialog(), "consent");
    Tap("declineButton");
    EXPECT_FALSE(Device::Ads().HasUserConsent());

    std::optional<std::string> user;
    Device::SignIn().SignIn(SignInProvider::Social, Unbound([&](const auto& id) { user = id; }));
    EXPECT_EQ(Dialog(), "signIn");
    Tap("acceptButton");
    // A callback that never came and an empty id both fail here.
    EXPECT_THAT(user.value_or(""), Not(IsEmpty()));

    // The launch sits inside the callback, as a review can be shown only once the request for it
    // is through.
    Device::Review().Request([] { Device::Review().Launch({}); });
    Tap("acceptButton");
    EXPECT_THAT(TakeCallNames("review"), ElementsAre("launch"));
    EXPECT_EQ(Dialog(), "null");
}

TEST_F(DeviceJourney, TheGameStartsWhateverTheBackendDoes) {
    Start({.remote = Json::Map{{"greeting", "hello"}}, .set = Json::Map{{"deviceId", "my phone"}}});
    WaitForScene("Game");
    EXPECT_EQ(Device::RemoteConfig().Values().at("greeting").text, "hello");
    EXPECT_EQ(Device::Info().UniqueId(), "my phone");

    // Settings outlast a restart, so the second script has to set fetch back to ok for the backend
    // to be what fails.
    for (const Json::Map& script : {Json::Map{{"fetch", "fail"}}, Json::Map{{"fetch", "ok"}, {"backend", "fail"}}}) {
        Set(script);
        Restart();
        WaitForScene("Game");
        // Not even the greeting of the first run may be left over.
        EXPECT_THAT(Device::RemoteConfig().Values(), IsEmpty());
    }
}

} // namespace
} // namespace lanternook
