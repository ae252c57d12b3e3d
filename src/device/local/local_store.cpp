/*
 * Plays a shop whose account is kept in a file. Purchase either asks the player or puts the
 * product on the pending list and waits in AwaitPayment; both ways end in Settle, which records
 * the outcome, saves it and then tells the listener. A paid transaction stays unconfirmed until
 * ConfirmPurchase, and is offered again at each start until then. Prices and purchases are refused
 * until FinishStart has run with at least one listed product.
 */
#include "device/local/local_store.h"

#include "device/local/answers.h"
#include "device/local/dialogs.h"
#include "device/local/files.h"
#include "device/local/script.h"
#include "device/settings.h"
#include "engine/core/wall_clock.h"

namespace lanternook {
namespace {

constexpr const char* AccountFile = "store.json";

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Reads the script at each call, so a waiting routine notices when it changes.
bool IsScripted(DeviceScript::Purchase answer) {
    return DeviceScript::Get().purchase == answer;
}

} // namespace

void LocalOnlineServices::Start(const ServiceCallback& onDone) {
    AnswerLater(onDone, ServiceResult{});
}

void LocalStore::Transaction::Describe(JsonFields& fields) {
    fields("id", id);
    fields("productId", productId);
}

// These names are the keys in store.json.
void LocalStore::Account::Describe(JsonFields& fields) {
    fields("owned", owned);
    fields("pending", pending);
    fields("unconfirmed", unconfirmed);
    fields("transactionCount", transactionCount);
}

void LocalStore::Start(const std::vector<StoreProduct>& products, const StoreListener& listener) {
    _listener = listener;
    _products = products;
    // Dropping unlisted products here is what lets Price and AskPlayer dereference a listing
    // without a check once Find has succeeded.
    std::erase_if(_products,
                  [](const StoreProduct& product) { return !Settings::Get().storeListings.Contains(product.id); });
    AnswerLater(Bind(&LocalStore::FinishStart));
}

void LocalStore::FinishStart() {
    if (_products.empty()) {
        _listener.onStartFailed(StoreStartFailure::NoProductsAvailable, "the settings list none of the products");
        return;
    }
    // Only the first successful start loads the account and resumes payments. Doing it again would
    // overwrite the account in memory and could settle one pending purchase twice.
    if (!std::exchange(_isReady, true)) {
        _account = LoadDeviceFile<Account>(AccountFile);
        // AwaitPayment waits before it settles, so the list isn't changed while this loop walks
        // it. A pending product that is no longer offered stays in the list for a later run.
        for (const std::string& productId : _account.pending)
            if (Find(productId))
                AwaitPayment(productId).Start();
    }
    _listener.onReady();
    // What was paid for while the game last ran and never confirmed: the game may not have kept the goods.
    for (const Transaction& transaction : _account.unconfirmed)
        if (Find(transaction.productId))
            OfferAgain(transaction).Start();
}

std::optional<StorePrice> LocalStore::Price(const std::string& productId) const {
    if (!_isReady || !Find(productId))
        return std::nullopt;
    const Settings& settings = Settings::Get();
    return StorePrice{settings.storeListings.Find(productId)->price, settings.storeCurrency};
}

void LocalStore::Purchase(const std::string& productId) {
    if (const auto reason = ReasonToRefuse(productId)) {
        AnswerLater(_listener.onPurchaseFailed, productId, *reason);
        return;
    }
    // There is a price, because ReasonToRefuse has just checked that the store is ready and the
    // product known.
    const StorePrice price = Price(productId).value();
    CallLog::Add({"purchase", productId, Json::Map{{"price", price.amount}, {"currency", price.currency}}});
    // A purchase put to the player isn't written to the pending list, so closing the game with the
    // dialog open leaves nothing to resume.
    if (IsScripted(DeviceScript::Purchase::Ask)) {
        AskPlayer(productId);
        return;
    }
    // Saved before the wait, so a purchase on hold survives the end of the run and FinishStart
    // takes it up again.
    _account.pending.push_back(productId);
    SaveDeviceFile(AccountFile, _account);
    AwaitPayment(productId).Start();
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
    // An unknown or already confirmed id removes nothing, and the file isn't rewritten.
    if (std::erase_if(_account.unconfirmed, [&](const Transaction& paid) { return paid.id == transactionId; }))
        SaveDeviceFile(AccountFile, _account);
}

void LocalStore::RestorePurchases(const ServiceCallback& onDone) {
    // Restored goods carry an empty transaction id, as there is nothing to confirm. Before the
    // store is ready the account is still empty, so only the error below is sent.
    for (const std::string& productId : _account.owned)
        if (Find(productId))
            AnswerLater(_listener.onPurchased, productId, std::string());
    AnswerLater(onDone, ServiceResult{_isReady ? "" : "the store is not ready"});
}

// The pointer lasts until the next Start replaces the products.
const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

std::optional<PurchaseFailure> LocalStore::ReasonToRefuse(const std::string& productId) const {
    if (!_isReady)
        return PurchaseFailure::PurchasingUnavailable;
    if (!Find(productId))
        return PurchaseFailure::ProductUnavailable;
    // Consumables never enter this list, so they can be bought again and again.
    if (Lists(_account.owned, productId))
        return PurchaseFailure::DuplicateTransaction;
    // An open dialog blocks every purchase, a pending payment only another one of the same
    // product.
    if (_isAsking || Lists(_account.pending, productId))
        return PurchaseFailure::ExistingPurchasePending;
    return std::nullopt;
}

void LocalStore::AskPlayer(const std::string& productId) {
    const Settings& settings = Settings::Get();
    const Settings::Listing& listing = *settings.storeListings.Find(productId);
    _isAsking = true;
    Dialogs::Open({.kind = DialogKind::Purchase,
                   .subjectKey = listing.titleKey,
                   .detail = Format("{} {}", listing.price, settings.storeCurrency)},
                  Bind([this, productId](bool isAccepted) {
                      // Cleared before settling, so that the listener can start the next purchase
                      // from its callback.
                      _isAsking = false;
                      Settle(productId, isAccepted ? std::nullopt : std::optional(PurchaseFailure::UserCancelled));
                  }));
}

// The id is taken by value because the routine outlives the caller's string.
Routine LocalStore::AwaitPayment(std::string productId) {
    co_await Seconds{ScriptedAnswerSeconds, Clock::Real};
    co_await Until([] { return !IsScripted(DeviceScript::Purchase::Hold); });
    // Read after the hold ends, so the answer then in force decides. Anything but `Fail` counts as
    // paid, even `Ask`.
    const bool isDeclined = IsScripted(DeviceScript::Purchase::Fail);
    Settle(productId, isDeclined ? std::optional(PurchaseFailure::PaymentDeclined) : std::nullopt);
}

// Waiting first lets the loop in FinishStart finish, since a listener that confirms at once erases
// from the list it walks. The copy stays valid after that erasure.
Routine LocalStore::OfferAgain(Transaction transaction) {
    co_await Seconds{ScriptedAnswerSeconds, Clock::Real};
    _listener.onPurchased(transaction.productId, transaction.id);
}

void LocalStore::Settle(const std::string& productId, std::optional<PurchaseFailure> failure) {
    // Removes nothing when the purchase came from the dialog, which never made it pending.
    std::erase(_account.pending, productId);
    const StoreProduct* const product = Find(productId);
    if (failure || !product) {
        SaveDeviceFile(AccountFile, _account);
        _listener.onPurchaseFailed(productId, failure.value_or(PurchaseFailure::ProductUnavailable));
        return;
    }
    if (product->type != ProductType::Consumable)
        _account.owned.push_back(productId);
    // Unique even if the account file is lost, as a real store's are.
    const Transaction paid{Format("local-{}-{}", WallClock::UtcNow().UnixMilliseconds(), ++_account.transactionCount),
                           productId};
    // Recorded and saved before the listener hears of it: if the game stops during the callback,
    // the next start offers the goods again. With a count of 2 so far, the new id ends in "-3".
    _account.unconfirmed.push_back(paid);
    SaveDeviceFile(AccountFile, _account);
    _listener.onPurchased(productId, paid.id);
}

} // namespace lanternook
