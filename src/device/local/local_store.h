#pragma once

#include "device/store.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace lanternook {

class JsonFields;

class LocalOnlineServices final : public OnlineServices, public Object {
public:
    void Start(const ServiceCallback& onDone) override;
};

/// Sells what the settings list, for no money. What is owned and what is still pending is kept in store.json.
class LocalStore final : public StoreService, public Object {
public:
    void Start(const std::vector<StoreProduct>& products, const StoreListener& listener) override;
    std::optional<StorePrice> Price(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void RestorePurchases(const ServiceCallback& onDone) override;

private:
    struct Account {
        std::vector<std::string> owned;
        std::vector<std::string> pending;

        void Describe(JsonFields& fields);
    };

    void FinishStart();
    const StoreProduct* Find(const std::string& productId) const;
    std::optional<PurchaseFailure> ReasonToRefuse(const std::string& productId) const;
    void AskPlayer(const std::string& productId);
    Routine AwaitPayment(std::string productId);
    void Settle(const std::string& productId, std::optional<PurchaseFailure> failure);

    std::vector<StoreProduct> _products;
    StoreListener _listener;
    Account _account;
    bool _isReady = false;
    bool _isAsking = false;
};

} // namespace lanternook
