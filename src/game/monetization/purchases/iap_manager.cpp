#include "game/monetization/purchases/iap_manager.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/prefs/monetization_prefs.h"
#include "game/foundation/runtime/resources_manager.h"
#include "game/foundation/util/to_text.h"
#include "game/services/admin/admin_controller.h"
#include "game/services/analytics/log_manager.h"

namespace lanternook {
namespace {

constexpr const char* InvalidProduct = "Invalid Product";

struct IAPProductHolderScriptableObject {
    std::vector<IAPProductScriptableObject> products;

    void Describe(JsonFields& fields) { fields("products", products); }
};

struct Shop {
    std::vector<IAPProductScriptableObject> products;
    bool isStarted = false;
    bool isReady = false;
};

void Diagnose(std::string_view message) {
    if (AdminController::IsAdmin())
        Console::Log(Format("IAP Manager: {}", message));
}

void ReportInvalidProduct() {
    LogManager::LogException(std::runtime_error(InvalidProduct));
}

/// Null, and reported, for an id that the game does not sell.
const IAPProductScriptableObject* FindByStoreId(const std::string& productId) {
    for (const IAPProductScriptableObject& product : Global<Shop>().products)
        if (product.GetProductId() == productId)
            return &product;
    ReportInvalidProduct();
    return nullptr;
}

void OnInitialized() {
    Global<Shop>().isReady = true;
    Diagnose("Initialized.");
    GlobalBus().Fire<IAPModuleInitializedEvent>();
}

void OnInitializeFailed(StoreStartFailure reason, const std::string& message) {
    Diagnose(Format("Initialize Failed. {} {}", message, ToText(reason)));
    GlobalBus().Fire<IAPModuleInitializationFailedEvent>({reason});
}

constexpr std::size_t TransactionsRemembered = 20;

/// Notes a transaction as delivered, in the same save as its goods. False when it was delivered before.
bool IsFirstDelivery(const std::string& transactionId) {
    if (transactionId.empty())
        return true;
    std::vector<std::string> delivered = Split(MonetizationPrefs::DeliveredTransactions.Get(), ',');
    std::erase(delivered, "");
    if (std::ranges::find(delivered, transactionId) != delivered.end())
        return false;
    delivered.push_back(transactionId);
    if (delivered.size() > TransactionsRemembered)
        delivered.erase(delivered.begin());
    MonetizationPrefs::DeliveredTransactions.Set(Join(delivered, ","));
    return true;
}

void OnPurchaseCompleted(const std::string& productId, const std::string& transactionId) {
    Diagnose("Purchase Completed. " + productId);
    const IAPProductScriptableObject* const product = FindByStoreId(productId);
    if (product && IsFirstDelivery(transactionId))
        GlobalBus().Fire<IAPCompletedEvent>({*product});
    // The store may forget the transaction only once the goods are saved, which is at the end of this frame.
    if (!transactionId.empty())
        RunNextFrame(Unbound([transactionId] { Device::Store().ConfirmPurchase(transactionId); }));
}

void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    Diagnose(Format("Purchase Failed. {} {}", productId, ToText(reason)));
    if (const IAPProductScriptableObject* const product = FindByStoreId(productId))
        GlobalBus().Fire<IAPFailedEvent>({*product, reason});
}

void OnRestoreCompleted(const ServiceResult& result) {
    Diagnose(Format("Restore Purchase Completed With Status: {}. {}", ToText(result.Succeeded()), result.error));
    GlobalBus().Fire<IAPRestorePurchaseCompletedEvent>({result.Succeeded(), result.error});
}

} // namespace

void IAPProductScriptableObject::Describe(JsonFields& fields) {
    fields("iosProductID", iosProductID);
    fields("androidProductID", androidProductID);
    fields("productType", productType);
    fields("productEnum", productEnum);
}

void IAPManager::Initialize() {
    Shop& shop = Global<Shop>();
    shop.products =
        ResourcesManager::GetScriptableObject<IAPProductHolderScriptableObject>("IAPProductHolder").value().products;
    shop.isStarted = true;

    std::vector<StoreProduct> catalogue;
    catalogue.reserve(shop.products.size());
    for (const IAPProductScriptableObject& product : shop.products)
        catalogue.push_back({product.GetProductId(), product.productType});
    Device::Store().Start(catalogue, {.onReady = &OnInitialized,
                                      .onStartFailed = &OnInitializeFailed,
                                      .onPurchased = &OnPurchaseCompleted,
                                      .onPurchaseFailed = &OnPurchaseFailed});
}

bool IAPManager::IsIAPHandlerInitialized() {
    return Global<Shop>().isStarted;
}

bool IAPManager::IsStoreReady() {
    return Global<Shop>().isReady;
}

void IAPManager::BuyProduct(IAPProduct product) {
    if (!IsIAPHandlerInitialized())
        return;
    if (const IAPProductScriptableObject* const entry = GetIAPProductScriptableObject(product); entry && IsStoreReady())
        Device::Store().Purchase(entry->GetProductId());
    else
        ReportInvalidProduct();
}

void IAPManager::RestorePurchases() {
    if (IsIAPHandlerInitialized())
        Device::Store().RestorePurchases(&OnRestoreCompleted);
}

std::string IAPManager::GetProductPriceString(IAPProduct product) {
    if (const IAPProductScriptableObject* const entry = GetIAPProductScriptableObject(product))
        if (const std::optional<StorePrice> price = Device::Store().Price(entry->GetProductId()))
            return Format("{} {}", price->amount, price->currency);
    if (IsIAPHandlerInitialized())
        ReportInvalidProduct();
    return InvalidProduct;
}

const IAPProductScriptableObject* IAPManager::GetIAPProductScriptableObject(IAPProduct product) {
    const std::vector<IAPProductScriptableObject>& products = Global<Shop>().products;
    const auto found = std::ranges::find(products, product, &IAPProductScriptableObject::productEnum);
    return found == products.end() ? nullptr : &*found;
}

} // namespace lanternook
