#pragma once

#include "game/monetization/purchases/iap_events.h"

namespace lanternook {

/// Sells the game's products, and turns whatever the store answers into an event. A store that fails to start is not
/// tried again in this run.
class IAPManager {
public:
    /// Once the platform's online services are running.
    static void Initialize();
    /// `Initialize` has run; the store may still be starting.
    static bool IsIAPHandlerInitialized();
    static bool IsStoreReady();

    /// Ends in `IAPCompletedEvent` or `IAPFailedEvent`, if the store is ready.
    static void BuyProduct(IAPProduct product);
    static void RestorePurchases();

    /// Such as "4.99 USD"; "Invalid Product" while there is no price.
    static std::string GetProductPriceString(IAPProduct product);
    /// Null when it is not on sale.
    static const IAPProductScriptableObject* GetIAPProductScriptableObject(IAPProduct product);
};

} // namespace lanternook
