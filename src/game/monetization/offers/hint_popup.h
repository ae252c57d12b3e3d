#pragma once

#include "game/foundation/widgets/zorla_text.h"
#include "game/home/rewards/views/reward_item.h"
#include "game/monetization/offers/offer_popup.h"

namespace lanternook {

/// Each list has the small pack first.
struct HintPopupView {
    std::vector<Ref<Node>> productHolders;
    std::vector<Ref<HintPopupProductItem>> productItems;
    std::vector<Ref<ZorlaTMPText>> productPurchaseButtonTexts;

    void Describe(Fields& fields);
};

struct HintPopupProperties {
    /// Where a bought pack flies: the hint button.
    Ref<Node> rewardAnimationTargetTransform;
    /// After the player has closed it, or the pack has landed.
    Action closeAction;
};

/// Offers two packs of hints to a player who has run out. An empty pack is left out.
class HintPopup final : public OfferPopup<HintPopupView, HintPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnPurchased(IAPProduct product) override;
};

} // namespace lanternook
