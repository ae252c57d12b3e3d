#pragma once

#include "device/store.h"
#include "game/foundation/events/event_key.h"

namespace lanternook {

class JsonFields;

enum class IAPProduct { NOAD, SUBS, SUBS_TRIAL, STARTER_PACK, HINT_POPUP_PRODUCT_1, HINT_POPUP_PRODUCT_2 };

/// One entry of content/data/IAPProductHolder.json.
struct IAPProductScriptableObject {
    /// What this platform's store calls it.
    const std::string& GetProductId() const { return androidProductID; }
    void Describe(JsonFields& fields);

    std::string iosProductID;
    std::string androidProductID;
    ProductType productType = ProductType::Consumable;
    IAPProduct productEnum = IAPProduct::NOAD;
};

struct IAPModuleInitializedEvent : EventKey<> {};

struct IAPModuleInitializationFailedEventParameters {
    StoreStartFailure reason = StoreStartFailure::PurchasingUnavailable;
};
struct IAPModuleInitializationFailedEvent : EventKey<IAPModuleInitializationFailedEventParameters> {};

struct IAPCompletedEventParameters {
    IAPProductScriptableObject product;
};
/// May come long after the offer has closed, or at the next start. `IAPEventListener` has delivered the goods by the
/// time anything on screen hears of it.
struct IAPCompletedEvent : EventKey<IAPCompletedEventParameters> {};

struct IAPFailedEventParameters {
    IAPProductScriptableObject product;
    PurchaseFailure reason = PurchaseFailure::PurchasingUnavailable;
};
struct IAPFailedEvent : EventKey<IAPFailedEventParameters> {};

struct IAPRestorePurchaseCompletedEventParameters {
    bool status = false;
    std::string message;
};
struct IAPRestorePurchaseCompletedEvent : EventKey<IAPRestorePurchaseCompletedEventParameters> {};

/// The offer to remove ads has opened by itself, after the first interstitial.
struct NoAdPopupOpenedEvent : EventKey<> {};

} // namespace lanternook
