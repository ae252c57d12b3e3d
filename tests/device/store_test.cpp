/*
 * Takes the store through buying, restoring, holding and confirming, with restarts between.
 * Purchases and failures are heard in one list, which is emptied whenever it is read, so each
 * check sees only what came since the last. The fixture outlives a restart, but the store must be
 * started again before it reports to the list.
 */
#include "device/local/files.h"
#include "device/local/script.h"
#include "device/store.h"
#include "engine/core/enums.h"
#include "restart_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* NoAds = "lanternook.no_ads";
constexpr const char* Hints = "lanternook.hints_small";

class StoreTest : public RestartTest {
protected:
    void StartStore() {
        // The third product is asked for like the others, but the store doesn't offer it.
        Device::Store().Start({{NoAds, ProductType::NonConsumable}, {Hints, ProductType::Consumable}, {"unlisted"}},
                              {.onPurchased = Unbound([this](const std::string& id, const std::string& transaction) {
                                   _heard.push_back(id);
                                   // Confirming is what ends a purchase; one left unconfirmed is
                                   // reported again at the next start. A report without a
                                   // transaction has nothing to confirm.
                                   if (_isConfirming && !transaction.empty())
                                       Device::Store().ConfirmPurchase(transaction);
                               }),
                               .onPurchaseFailed = Unbound([this](const std::string&, PurchaseFailure reason) {
                                   _heard.emplace_back(EnumName(reason));
                               })});
        Frame();
    }

    std::vector<std::string> HeardWithin(float seconds) {
        Wait(seconds);
        return std::exchange(_heard, {});
    }

    std::vector<std::string> Buy(const std::string& productId) {
        Device::Store().Purchase(productId);
        return HeardWithin(1.1f);
    }

    static void Answer(const char* answer) { DeviceScript::Get().Set(Json::Map{{"purchase", answer}}); }

    /// As a game that was killed before it could keep the goods.
    bool _isConfirming = true;

private:
    // Holds product ids for purchases and reason names for failures, in the order they came.
    std::vector<std::string> _heard;
};

TEST_F(StoreTest, OnlyAReadyStoreHasPricesAndOnlyForWhatItLists) {
    EXPECT_FALSE(Device::Store().Price(NoAds));
    // Before the start there are no callbacks yet, so the attempt passes in silence.
    EXPECT_THAT(Buy(NoAds), IsEmpty());

    StartStore();
    EXPECT_EQ(Device::Store().Price(NoAds).value().currency, "USD");
    EXPECT_FALSE(Device::Store().Price("unlisted"));
    EXPECT_THAT(Buy("unlisted"), ElementsAre("ProductUnavailable"));
}

TEST_F(StoreTest, ANonConsumableIsSoldOnceAndCanBeRestored) {
    StartStore();
    Answer("fail");
    EXPECT_THAT(Buy(NoAds), ElementsAre("PaymentDeclined"));
    Answer("complete");
    EXPECT_THAT(Buy(NoAds), ElementsAre(NoAds));
    EXPECT_THAT(Buy(Hints), ElementsAre(Hints));

    Restart();
    StartStore();
    EXPECT_THAT(Buy(NoAds), ElementsAre("DuplicateTransaction"));
    EXPECT_THAT(Buy(Hints), ElementsAre(Hints));
    // Only the non-consumable comes back, although the hints were bought twice.
    Device::Store().RestorePurchases({});
    EXPECT_THAT(HeardWithin(0.1f), ElementsAre(NoAds));
}

TEST_F(StoreTest, AHeldPurchaseCompletesOnceItIsLetGo) {
    StartStore();
    Answer("hold");
    EXPECT_THAT(Buy(Hints), IsEmpty());
    // The held purchase blocks a second one of the same product. Only the first completes later,
    // so the hints are heard once.
    EXPECT_THAT(Buy(Hints), ElementsAre("ExistingPurchasePending"));
    Answer("complete");
    EXPECT_THAT(HeardWithin(2), ElementsAre(Hints));
}

TEST_F(StoreTest, AHeldPurchaseCompletesAtTheNextStartAndNeverAgain) {
    StartStore();
    Answer("hold");
    Buy(Hints);

    Restart();
    StartStore();
    EXPECT_THAT(HeardWithin(2), ElementsAre(Hints));
    Restart();
    StartStore();
    // The purchase was confirmed when it arrived after the first restart, so nothing is left to
    // deliver.
    EXPECT_THAT(HeardWithin(2), IsEmpty());
}

TEST_F(StoreTest, APaidPurchaseComesAgainAtEveryStartUntilItIsConfirmed) {
    StartStore();
    // The goods are heard at the purchase, at both starts of the loop and once more when
    // confirming is back on. Only the start after that is silent.
    _isConfirming = false;
    EXPECT_THAT(Buy(Hints), ElementsAre(Hints));
    for (int start = 0; start < 2; ++start) {
        Restart();
        StartStore();
        EXPECT_THAT(HeardWithin(1.1f), ElementsAre(Hints));
    }
    _isConfirming = true;
    Restart();
    StartStore();
    EXPECT_THAT(HeardWithin(1.1f), ElementsAre(Hints));
    Restart();
    StartStore();
    EXPECT_THAT(HeardWithin(1.1f), IsEmpty());
}

TEST_F(StoreTest, ADamagedAccountDoesNotCloseTheStore) {
    // The text breaks off before its closing brace, so it can't be read as JSON. The store must
    // still open and sell.
    ReplaceFile(DeviceFilePath("store.json"), R"({"owned": 7)");
    StartStore();
    EXPECT_THAT(Buy(NoAds), ElementsAre(NoAds));
}

} // namespace
} // namespace lanternook
