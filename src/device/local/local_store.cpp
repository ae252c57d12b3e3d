#include "device/local/local_store.h"

#include "device/local/answers.h"
#include "device/local/dialogs.h"
#include "device/local/files.h"
#include "device/local/script.h"
#include "device/settings.h"

namespace lanternook {
namespace {

constexpr const char* AccountFile = "store.json";

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool IsScripted(DeviceScript::Purchase answer) {
    return DeviceScript::Get().purchase == answer;
}

} // namespace

void LocalOnlineServices::Start(const ServiceCallback& onDone) {
    AnswerLater(onDone, ServiceResult{});
}

void LocalStore::Account::Describe(JsonFields& fields) {
    fields("owned", owned);
    fields("pending", pending);
}

void LocalStore::Start(const std::vector<StoreProduct>& products, const StoreListener& listener) {
    _listener = listener;
    _products = products;
    std::erase_if(_products,
                  [](const StoreProduct& product) { return !Settings::Get().storeListings.Contains(product.id); });
    AnswerLater(Bind(&LocalStore::FinishStart));
}

void LocalStore::FinishStart() {
    if (_products.empty()) {
        _listener.onStartFailed(StoreStartFailure::NoProductsAvailable, "the settings list none of the products");
        return;
    }
    if (!std::exchange(_isReady, true)) {
        _account = LoadDeviceFile<Account>(AccountFile);
        for (const std::string& productId : _account.pending)
            if (Find(productId))
                AwaitPayment(productId).Start();
    }
    _listener.onReady();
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
    const StorePrice price = Price(productId).value();
    CallLog::Add({"purchase", productId, Json::Map{{"price", price.amount}, {"currency", price.currency}}});
    if (IsScripted(DeviceScript::Purchase::Ask)) {
        AskPlayer(productId);
        return;
    }
    _account.pending.push_back(productId);
    SaveDeviceFile(AccountFile, _account);
    AwaitPayment(productId).Start();
}

void LocalStore::RestorePurchases(const ServiceCallback& onDone) {
    for (const std::string& productId : _account.owned)
        if (Find(productId))
            AnswerLater(_listener.onPurchased, productId);
    AnswerLater(onDone, ServiceResult{_isReady ? "" : "the store is not ready"});
}

const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

std::optional<PurchaseFailure> LocalStore::ReasonToRefuse(const std::string& productId) const {
    if (!_isReady)
        return PurchaseFailure::PurchasingUnavailable;
    if (!Find(productId))
        return PurchaseFailure::ProductUnavailable;
    if (Lists(_account.owned, productId))
        return PurchaseFailure::DuplicateTransaction;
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
                      _isAsking = false;
                      Settle(productId, isAccepted ? std::nullopt : std::optional(PurchaseFailure::UserCancelled));
                  }));
}

Routine LocalStore::AwaitPayment(std::string productId) {
    co_await Seconds{ScriptedAnswerSeconds, Clock::Real};
    co_await Until([] { return !IsScripted(DeviceScript::Purchase::Hold); });
    const bool isDeclined = IsScripted(DeviceScript::Purchase::Fail);
    Settle(productId, isDeclined ? std::optional(PurchaseFailure::PaymentDeclined) : std::nullopt);
}

void LocalStore::Settle(const std::string& productId, std::optional<PurchaseFailure> failure) {
    std::erase(_account.pending, productId);
    if (const StoreProduct* product = Find(productId); !failure && product && product->type != ProductType::Consumable)
        _account.owned.push_back(productId);
    SaveDeviceFile(AccountFile, _account);

    if (failure)
        _listener.onPurchaseFailed(productId, *failure);
    else
        _listener.onPurchased(productId);
}

} // namespace lanternook
