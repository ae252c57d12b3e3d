/*
 * Carries purchases between the game and the device's store. `Initialize` builds an `IAPHandler`
 * from the product list and keeps it in the global `Shop`; the handler registers the products and
 * passes the store's answers to free functions, which log them and fire events on the global bus.
 * A completed purchase goes through `IsFirstDelivery`, so that a transaction offered again is not
 * paid again, and is confirmed to the store only after the preferences are stored. Until
 * `Initialize` has run, buying and restoring do nothing.
 */
#include "game/monetization/purchases/iap_manager.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/monetization_prefs.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/analytics/log_manager.h"

#include <map>

namespace lanternook {
namespace {

constexpr const char* InvalidProduct = "Invalid Product";

struct IAPProductHolderScriptableObject {
    std::vector<IAPProductScriptableObject> products;

    void Describe(JsonFields& fields) { fields("products", products); }
};

void Diagnose(std::string_view message) {
    // Only the printing depends on the admin check; callers have built the message by then.
    if (AdminController::IsAdmin())
        Console::Log(Format("IAP Manager: {}", message));
}

// The exception is logged and not thrown, so callers carry on to their own fallback.
void ReportInvalidProduct() {
    LogManager::LogException(std::runtime_error(InvalidProduct));
}

/// What `IAPHandler` tells `IAPManager`.
struct IAPHandlerProperties {
    Action OnInitialized;
    Delegate<void(const std::string& message, StoreStartFailure reason)> OnInitializeFailed;
    /// Null for an id that the game does not sell.
    Delegate<void(const IAPProductScriptableObject* product, const std::string& productId, PurchaseFailure reason)>
        OnPurchaseFailed;
    Delegate<void(const IAPProductScriptableObject* product, const std::string& productId,
                  const std::string& transactionId)>
        OnPurchaseCompleted;
};

/// Listens to the store for the game's products: it registers them, learns their prices once the store is ready, and
/// names the product of every answer.
class IAPHandler final : public Object {
public:
    IAPHandler(std::vector<IAPProductScriptableObject> products, IAPHandlerProperties properties)
        : _products(std::move(products)), _properties(std::move(properties)) {
        std::vector<StoreProduct> catalogue;
        catalogue.reserve(_products.size());
        // Reads the member, because the parameter of nearly the same name has already been moved
        // from.
        for (const IAPProductScriptableObject& product : _products)
            catalogue.push_back({product.GetProductId(), product.productType});
        Device::Store().Start(catalogue, {.onReady = Bind(&IAPHandler::OnInitialized),
                                          .onStartFailed = Bind(&IAPHandler::OnInitializeFailed),
                                          .onPurchased = Bind(&IAPHandler::ProcessPurchase),
                                          .onPurchaseFailed = Bind(&IAPHandler::OnPurchaseFailed)});
    }

    const std::vector<IAPProductScriptableObject>& Products() const { return _products; }
    bool IsInitialized() const { return _isInitialized; }

    /// Nothing until the store is ready, and for a product that it does not sell.
    const std::string* LocalizedPrice(const IAPProductScriptableObject& product) const {
        const auto found = _localizedPrices.find(product.GetProductId());
        return found == _localizedPrices.end() ? nullptr : &found->second;
    }

private:
    void OnInitialized() {
        // Prices are filled in before the flag is set and the event fired, so a listener to that
        // event can ask for a price at once. A product for which the store gives no price gets no
        // entry.
        for (const IAPProductScriptableObject& product : _products)
            if (const std::optional<StorePrice> price = Device::Store().Price(product.GetProductId()))
                _localizedPrices[product.GetProductId()] = Format("{} {}", price->amount, price->currency);
        _isInitialized = true;
        _properties.OnInitialized();
    }

    void OnInitializeFailed(StoreStartFailure reason, const std::string& message) {
        _properties.OnInitializeFailed(message, reason);
    }

    void ProcessPurchase(const std::string& productId, const std::string& transactionId) {
        // Delivery has to come first: it notes the transaction and fires the event that changes
        // the player's data, and the wait below is for those changes to be stored. A transaction
        // delivered before is confirmed all the same, which lets the store stop offering it.
        _properties.OnPurchaseCompleted(FindByStoreId(productId), productId, transactionId);
        // The store may forget the transaction only once the goods are in the player's file. Should the game stop
        // before that, the store offers it again at the next start, and it is not paid twice.
        if (!transactionId.empty())
            Preferences::WhenStored([transactionId] { Device::Store().ConfirmPurchase(transactionId); });
    }

    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
        _properties.OnPurchaseFailed(FindByStoreId(productId), productId, reason);
    }

    /// Null, and reported, for an id that the game does not sell.
    const IAPProductScriptableObject* FindByStoreId(const std::string& productId) const {
        // Should two entries share a store id, the first in the list wins.
        for (const IAPProductScriptableObject& product : _products)
            if (product.GetProductId() == productId)
                return &product;
        ReportInvalidProduct();
        return nullptr;
    }

    // Filled by the constructor and left unchanged after it. Pointers to its entries are handed
    // out, so adding or removing entries later would leave them dangling.
    std::vector<IAPProductScriptableObject> _products;
    IAPHandlerProperties _properties;
    /// By store id.
    std::map<std::string, std::string> _localizedPrices;
    // Stays false after a failed start, which keeps `BuyProduct` from reaching the store.
    bool _isInitialized = false;
};

// Null until `Initialize` has run, and that is what `IsIAPHandlerInitialized` tests.
struct Shop {
    std::shared_ptr<IAPHandler> iapHandler;
};

const IAPHandler* Handler() {
    return Global<Shop>().iapHandler.get();
}

void OnInitialized() {
    Diagnose("Initialized.");
    GlobalBus().Fire<IAPModuleInitializedEvent>();
}

void OnInitializeFailed(const std::string& message, StoreStartFailure reason) {
    Diagnose(Format("Initialize Failed. {} {}", message, ToText(reason)));
    GlobalBus().Fire<IAPModuleInitializationFailedEvent>({reason});
}

/// Notes a transaction as delivered, in the same save as its goods. False when it was delivered before.
bool IsFirstDelivery(const std::string& transactionId) {
    // Without an id a repeat cannot be recognised, so such a purchase counts as new each time.
    if (transactionId.empty())
        return true;
    std::vector<std::string> delivered = Split(MonetizationPrefs::DeliveredTransactions.Get(), ',');
    // Empty pieces are dropped, so they neither use up a remembered place nor come back as stray
    // commas.
    std::erase(delivered, "");
    if (std::ranges::find(delivered, transactionId) != delivered.end())
        return false;
    delivered.push_back(transactionId);
    // New ids go to the back, so the oldest are cut from the front. Were the limit 3, a list of 4
    // would lose its first id, and a repeat is recognised only among those that remain.
    if (delivered.size() > MonetizationPrefs::TransactionsRemembered)
        delivered.erase(delivered.begin(), delivered.end() - MonetizationPrefs::TransactionsRemembered);
    MonetizationPrefs::DeliveredTransactions.Set(Join(delivered, ","));
    return true;
}

void OnPurchaseCompleted(const IAPProductScriptableObject* product, const std::string& productId,
                         const std::string& transactionId) {
    Diagnose("Purchase Completed. " + productId);
    // The order of the two tests matters: `IsFirstDelivery` also writes the id down, and a
    // transaction with no known product must not be marked as delivered. The event carries its own
    // copy of the product entry.
    if (product && IsFirstDelivery(transactionId))
        GlobalBus().Fire<IAPCompletedEvent>({*product});
}

void OnPurchaseFailed(const IAPProductScriptableObject* product, const std::string& productId, PurchaseFailure reason) {
    Diagnose(Format("Purchase Failed. {} {}", productId, ToText(reason)));
    // An unknown product has been reported by `FindByStoreId` already, and there is no entry to
    // put in the event.
    if (product)
        GlobalBus().Fire<IAPFailedEvent>({*product, reason});
}

// Success and failure fire the same event; listeners tell them apart by `status`, and the error
// text goes along as the message.
void OnRestoreCompleted(const ServiceResult& result) {
    Diagnose(Format("Restore Purchase Completed With Status: {}. {}", ToText(result.Succeeded()), result.error));
    GlobalBus().Fire<IAPRestorePurchaseCompletedEvent>({result.Succeeded(), result.error});
}

} // namespace

// These names are the keys of the product data, so the two must change together.
void IAPProductScriptableObject::Describe(JsonFields& fields) {
    fields("iosProductID", iosProductID);
    fields("androidProductID", androidProductID);
    fields("productType", productType);
    fields("productEnum", productEnum);
}

// Constructing the handler also starts the store, so this returns with the outcome possibly still
// open; it is announced by one of the two module events. A second call would build another handler
// and start the store again.
void IAPManager::Initialize() {
    Global<Shop>().iapHandler = New<IAPHandler>(
        ResourcesManager::GetScriptableObject<IAPProductHolderScriptableObject>("IAPProductHolder").value().products,
        IAPHandlerProperties{.OnInitialized = &OnInitialized,
                             .OnInitializeFailed = &OnInitializeFailed,
                             .OnPurchaseFailed = &OnPurchaseFailed,
                             .OnPurchaseCompleted = &OnPurchaseCompleted});
}

bool IAPManager::IsIAPHandlerInitialized() {
    return Handler() != nullptr;
}

bool IAPManager::IsStoreReady() {
    return Handler() && Handler()->IsInitialized();
}

void IAPManager::BuyProduct(IAPProduct product) {
    if (!IsIAPHandlerInitialized())
        return;
    // An unlisted product and a store that is not ready end alike: the exception is logged and no
    // event is fired. A caller that waits for an answer should check `IsStoreReady` first.
    if (const IAPProductScriptableObject* const entry = GetIAPProductScriptableObject(product); entry && IsStoreReady())
        Device::Store().Purchase(entry->GetProductId());
    else
        ReportInvalidProduct();
}

void IAPManager::RestorePurchases() {
    // The answer goes straight to `OnRestoreCompleted`, not through the handler's callbacks.
    if (IsIAPHandlerInitialized())
        Device::Store().RestorePurchases(&OnRestoreCompleted);
}

std::string IAPManager::GetProductPriceString(IAPProduct product) {
    // Before `Initialize` the fallback text comes back without a report. Afterwards each request
    // for a price that is not there is logged as well, also while the store is still starting.
    if (!IsIAPHandlerInitialized())
        return InvalidProduct;
    if (const IAPProductScriptableObject* const entry = GetIAPProductScriptableObject(product))
        if (const std::string* const price = Handler()->LocalizedPrice(*entry))
            return *price;
    ReportInvalidProduct();
    return InvalidProduct;
}

const IAPProductScriptableObject* IAPManager::GetIAPProductScriptableObject(IAPProduct product) {
    if (!Handler())
        return nullptr;
    const std::vector<IAPProductScriptableObject>& products = Handler()->Products();
    // Finds the first entry with this enum value. The result points into the handler's own list,
    // so it must not outlive the handler.
    const auto found = std::ranges::find(products, product, &IAPProductScriptableObject::productEnum);
    return found == products.end() ? nullptr : &*found;
}

} // namespace lanternook
