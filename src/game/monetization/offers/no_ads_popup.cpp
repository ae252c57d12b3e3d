/*
 * Shows the price of removing ads, starts the purchase on a tap, and closes once that product is
 * bought.
 */
#include "game/monetization/offers/no_ads_popup.h"

#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {

const ComponentTypes<NoAdsPopup> Types;

void NoAdsPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Handle("PurchaseButtonOnClick", [] { IAPManager::BuyProduct(IAPProduct::NOAD); });
}

void NoAdsPopup::Refresh() {
    _view.purchaseButtonText->SetText(IAPManager::GetProductPriceString(IAPProduct::NOAD));
}

// Leaves by the close button's path, so closeAction runs after a purchase too.
void NoAdsPopup::OnPurchased(IAPProduct product) {
    if (product == IAPProduct::NOAD)
        OnCloseButtonClicked();
}

} // namespace lanternook
