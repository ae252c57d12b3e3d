#pragma once

#include "device/device.h"
#include "device/service.h"

#include <optional>

namespace lanternook {

/// The platform's online services, which have to be running before the store starts.
class OnlineServices : public DeviceService {
public:
    virtual void Start(const ServiceCallback& onDone) = 0;
};

enum class ProductType { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct StorePrice {
    /// A decimal number, such as "4.99".
    std::string amount;
    /// An ISO code, such as "USD".
    std::string currency;
};

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};

/// Hears what the store has to say. Purchases are named by their product's id.
struct StoreListener {
    Action onReady;
    Delegate<void(StoreStartFailure, const std::string& message)> onStartFailed;
    /// May come long after `Purchase`, or right after `onReady` for a purchase that an earlier run began or did not
    /// confirm. The same transaction can so come twice; a restored one has no transaction and needs no confirming.
    Delegate<void(const std::string& productId, const std::string& transactionId)> onPurchased;
    Delegate<void(const std::string&, PurchaseFailure)> onPurchaseFailed;
};

/// Sells the game's products, and remembers those that are bought once and for all.
class StoreService : public DeviceService {
public:
    virtual void Start(const std::vector<StoreProduct>& products, const StoreListener& listener) = 0;
    /// Nothing until the store is ready, and for a product that it does not sell.
    virtual std::optional<StorePrice> Price(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The goods of a transaction are safely the player's, and the store need not offer it again.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    /// Reports everything that the player owns through `onPurchased` again.
    virtual void RestorePurchases(const ServiceCallback& onDone) = 0;
};

} // namespace lanternook
