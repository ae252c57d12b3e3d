#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/foundation/popups/popup.h"
#include "game/monetization/purchases/iap_events.h"

namespace lanternook {

/// A popup that sells something, and has a `closeAction` among its properties. It hears of purchases only while it is
/// open, and never hands out the goods: they have arrived by then.
template <class View, class OpeningProperties>
class OfferPopup : public Popup<View, OpeningProperties> {
public:
    void Describe(Fields& fields) override {
        Popup<View, OpeningProperties>::Describe(fields);
        fields.Handle("OnCloseButtonClicked", this->Bind(&OfferPopup::OnCloseButtonClicked));
    }

protected:
    /// Of any product.
    virtual void OnPurchased(IAPProduct product) = 0;

    void OnCloseButtonClicked() {
        const Action closeAction = this->_properties.closeAction;
        this->CloseSelf();
        closeAction();
    }

private:
    // Not as it opens: that may be another offer's answer to a purchase, whose listeners must not change meanwhile.
    void OnStart() override {
        _subscriptions.Add<IAPCompletedEvent>(this->Bind([this](const IAPCompletedEventParameters& purchase) {
            if (this->IsOpen())
                OnPurchased(purchase.product.productEnum);
        }));
    }

    void OnDestroy() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

} // namespace lanternook
