/*
 * Declares a shop whose public calls mostly answer later. Start leads to FinishStart, and Purchase
 * to AskPlayer or AwaitPayment and from there to Settle, all of them working on one account and
 * two flags.
 */
#pragma once

#include "device/store.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace lanternook {

// Enough here, as the header only takes references to it.
class JsonFields;

class LocalOnlineServices final : public OnlineServices, public Object {
public:
    void Start(const ServiceCallback& onDone) override;
};

/// Sells what the settings list, for no money. What is owned, what is still pending and what is paid for but not yet
/// confirmed is kept in store.json.
class LocalStore final : public StoreService, public Object {
public:
    void Start(const std::vector<StoreProduct>& products, const StoreListener& listener) override;
    std::optional<StorePrice> Price(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestorePurchases(const ServiceCallback& onDone) override;

private:
    struct Transaction {
        std::string id;
        std::string productId;

        void Describe(JsonFields& fields);
    };

    // All that outlasts a run. Settling moves a paid product from `pending` to `unconfirmed`, and
    // also to `owned` unless it is consumable.
    struct Account {
        std::vector<std::string> owned;
        std::vector<std::string> pending;
        std::vector<Transaction> unconfirmed;
        // Only grows, so ids made within the same millisecond still differ.
        int transactionCount = 0;

        void Describe(JsonFields& fields);
    };

    void FinishStart();
    const StoreProduct* Find(const std::string& productId) const;
    std::optional<PurchaseFailure> ReasonToRefuse(const std::string& productId) const;
    void AskPlayer(const std::string& productId);
    Routine AwaitPayment(std::string productId);
    Routine OfferAgain(Transaction transaction);
    void Settle(const std::string& productId, std::optional<PurchaseFailure> failure);

    std::vector<StoreProduct> _products;
    StoreListener _listener;
    Account _account;
    // Never goes back to false.
    bool _isReady = false;
    // True while the purchase dialog is open; not saved.
    bool _isAsking = false;
};

} // namespace lanternook
