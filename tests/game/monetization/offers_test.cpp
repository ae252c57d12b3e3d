/*
 * Opens the offer popups on a canvas, presses their buttons and checks what was granted, announced
 * and closed. The device script decides how a purchase ends: it may complete, fail or be held
 * until after the popup has gone. The listener is set up in the fixture's constructor, but the
 * store is not, so a test that buys must call StartStore first. Rewards are checked by the stored
 * hint count, and their flights by the ItemCollectedEvent.
 */
#include "engine/core/wall_clock.h"
#include "engine/ui/inspect.h"
#include "game/home/rewards/reward_events.h"
#include "game/monetization/offers/hint_popup.h"
#include "game/monetization/offers/no_ads_popup.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/monetization/offers/starter_pack_popup.h"
#include "game/monetization/purchases/iap_event_listener.h"
#include "game/monetization/purchases/iap_manager.h"
#include "support/ads_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Prefs = PlayerPrefsManager;
using StarterPack = StarterPackLogicManager;

class OffersTest : public AdsTest {
protected:
    OffersTest() {
        WallClock::Set({2024, 12, 1, 12});
        IAPEventListener::Initialize();
        StarterPack::Initialize();
        StartAds(30);
    }

    static void StartStore() {
        IAPManager::Initialize();
        Wait(0.1f);
    }

    template <class Offer>
    void Open(typename Offer::Properties properties) {
        Popups().OpenPopup<Offer>(std::move(properties), canvas);
        Wait(0.5f);
    }

    void OpenStarterPack() { Open<StarterPackPopup>({StarterPack::GetStarterPackRewards(), target, {}, Counted()}); }

    // The 6 seconds leave time for the purchase to be answered and for the rewards to land before
    // anything is counted.
    void Press(std::string_view button) {
        Tap(button);
        Wait(6);
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const SeenText& seen : VisibleTexts())
            texts.push_back(seen.text);
        return texts;
    }

    const Ref<Node> target = Node::Create("target", canvas);
    // Read before the constructor's body runs, as the starting point for the grants.
    const int hints = Prefs::GetHintCount();
};

TEST_F(OffersTest, NoAdsShowsItsPriceOnceThereIsOneAndAnswersOnlyWhileOpen) {
    // Without a store there is no price, and pressing purchase changes nothing. The single run
    // comes from closing.
    Open<NoAdsPopup>({Counted()});
    EXPECT_THAT(Texts(), testing::Contains("Invalid Product"));
    Press("purchaseButton");
    Press("closeButton");
    EXPECT_EQ(Runs(), 1);

    StartStore();
    Script().purchase = DeviceScript::Purchase::Fail;
    Open<NoAdsPopup>({Counted()});
    EXPECT_THAT(Texts(), testing::Contains("4.99 USD"));
    Press("purchaseButton");
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("NoAdsPopup"));
    EXPECT_FALSE(Prefs::IsUserNoAd());

    // The purchase is still open when the popup closes, which accounts for the second run. When it
    // completes, the ads are switched off, but the closed popup's callback is not run again.
    Script().purchase = DeviceScript::Purchase::Hold;
    Press("purchaseButton");
    Press("closeButton");
    Script().purchase = DeviceScript::Purchase::Complete;
    Wait(1);
    EXPECT_TRUE(Prefs::IsUserNoAd());
    EXPECT_EQ(Runs(), 2);
}

TEST_F(OffersTest, BuyingNoAdsMayLeadStraightToAnotherOffer) {
    StartStore();
    // The callback opens a new popup while the first is closing. That closing must not take the
    // new one with it.
    Open<NoAdsPopup>({Unbound([parent = canvas] { Popups().OpenPopup<StarterPackPopup>({}, parent); })});
    Press("purchaseButton");
    EXPECT_THAT(Popups().OpenedPopups(), ElementsAre("StarterPackPopup"));
}

TEST_F(OffersTest, TheStarterPackGrantsAllButFliesEachShownRewardOnce) {
    // All five entries are granted, so hints rise by 25 + 2 = 27. Only three kinds are shown, and
    // each flies once, which gives three landings.
    Tuning().StarterPackConfig.Rewards = "H:25,R:3,L:30,R:1,H:2";
    const auto grants = Record<CurrencyEarnedEvent>();
    const auto landings = Record<ItemCollectedEvent>();
    StartStore();
    OpenStarterPack();
    // The first popup is closed unbought, so the purchase in the second must not be handled twice.
    Press("closeButton");
    OpenStarterPack();
    Press("purchaseButton");

    EXPECT_EQ(Prefs::GetHintCount(), hints + 27);
    EXPECT_EQ(grants->at(0).source, RewardResource::STARTER_PACK);
    EXPECT_EQ(landings->size(), 3);
    EXPECT_EQ(Runs(), 2);
    EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
    EXPECT_FALSE(StarterPack::IsStarterPackAvailable());
}

TEST_F(OffersTest, TheStarterPackClosesQuietlyWhenItEnds) {
    StartStore();
    // Half a second after opening, 4 whole seconds are left, so the pack ends at 13:00. It then
    // closes by itself, without running the callback.
    WallClock::Set({2024, 12, 8, 12, 59, 55});
    OpenStarterPack();
    EXPECT_THAT(Texts(), testing::Contains("00m 04s"));
    Wait(5);
    EXPECT_THAT(Popups().OpenedPopups(), IsEmpty());
    EXPECT_EQ(Runs(), 0);
    EXPECT_FALSE(StarterPack::IsStarterPackAvailable());
}

TEST_F(OffersTest, TheStarterPackOpensByItselfAtItsIntervalUntilItsCountIsUp) {
    StarterPackConfig& config = Tuning().StarterPackConfig;
    config.ForcedPopupActive = true;
    EXPECT_FALSE(StarterPack::IsStarterPackPopupShownAvailable()) << "there is no store";
    StartStore();
    Prefs::SetStarterPackPopupFirstShownLevel(30);
    // The first showing was at level 30. An interval of 50 is due at 30 + 50 = 80 but not at 81.
    // With 0, level 30 is due and 80 is not. With -1, level 31 is due, but 24, before the first
    // showing, is not.
    for (const auto& [interval, level, isDue] :
         {std::tuple{50, 80, true}, {50, 81, false}, {0, 30, true}, {0, 80, false}, {-1, 31, true}, {-1, 24, false}}) {
        config.RepeatLevelInterval = interval;
        SetLevel(level);
        EXPECT_EQ(StarterPack::IsStarterPackPopupShownAvailable(), isDue) << interval << " at " << level;
    }

    SetLevel(31);
    Prefs::SetStarterPackPopupShownCount(5);
    // The interval is still -1, under which level 31 was due, so only the used-up count refuses
    // it. A fetch with the same end date does not clear that count.
    GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    EXPECT_FALSE(StarterPack::IsStarterPackPopupShownAvailable());
    config.EndDate = "2025/1/1/0";
    // Level 31 is not 30 + 50, so it can be due only if the new end date has cleared the old first
    // level along with the count.
    config.RepeatLevelInterval = 50;
    GlobalBus().Fire<RemoteConfigFetchCompleteEvent>();
    EXPECT_TRUE(StarterPack::IsStarterPackPopupShownAvailable());

    // Rewards that cannot be read take the whole pack off offer.
    config.Rewards = "H:many";
    EXPECT_FALSE(StarterPack::IsStarterPackAvailable());
}

TEST_F(OffersTest, AHintPackIsGrantedOnceWhetherOrNotItsPopupIsStillOpen) {
    const auto grants = Record<CurrencyEarnedEvent>();
    const auto landings = Record<ItemCollectedEvent>();
    StartStore();
    Open<HintPopup>({target, Counted()});
    Press("product2PurchaseButton");
    EXPECT_EQ(Prefs::GetHintCount(), hints + 10);
    EXPECT_EQ(grants->at(0).source, RewardResource::HINT_POPUP_PURCHASE);
    EXPECT_EQ(Runs(), 1);

    Tuning().HintPopupInGameRewardedConfig.HintPopupProduct2Amount = 0;
    Script().purchase = DeviceScript::Purchase::Hold;
    Open<HintPopup>({target, Counted()});
    // An amount of 0 removes the second product and its price from the popup.
    EXPECT_THAT(Texts(), Not(testing::Contains("1.79 USD")));
    Press("product1PurchaseButton");
    Press("closeButton");
    Script().purchase = DeviceScript::Purchase::Complete;
    // The purchase completes after the popup has closed. The 5 hints are granted all the same, but
    // nothing flies, so the landings stay at 1.
    Wait(5);
    EXPECT_EQ(Prefs::GetHintCount(), hints + 15);
    EXPECT_EQ(landings->size(), 1);
    EXPECT_EQ(Runs(), 2);
}

} // namespace
} // namespace lanternook
