#pragma once

#include "game/foundation/widgets/zorla_text.h"
#include "game/monetization/offers/offer_popup.h"

namespace lanternook {

struct NoAdsPopupView {
    Ref<ZorlaTMPText> purchaseButtonText;

    void Describe(Fields& fields) { fields("purchaseButtonText", purchaseButtonText); }
};

struct NoAdsPopupProperties {
    /// After the player has closed it, or has bought.
    Action closeAction;
};

/// Offers to remove banners and interstitials for good.
class NoAdsPopup final : public OfferPopup<NoAdsPopupView, NoAdsPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnPurchased(IAPProduct product) override;
};

} // namespace lanternook
