/*
 * Fills the popup with two hint packs and their prices, starts a purchase when one is tapped, and
 * flies the bought pack to its target. The purchase comes back through OnPurchased.
 */
#include "game/monetization/offers/hint_popup.h"

#include "game/home/rewards/views/reward_flights.h"
#include "game/monetization/purchases/iap_event_listener.h"
#include "game/monetization/purchases/iap_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<HintPopup> Types;

// The position here is also the index into the view's lists, so the order must match theirs.
constexpr std::array Packs{IAPProduct::HINT_POPUP_PRODUCT_1, IAPProduct::HINT_POPUP_PRODUCT_2};

} // namespace

void HintPopupView::Describe(Fields& fields) {
    fields("productHolders", productHolders);
    fields("productItems", productItems);
    fields("productPurchaseButtonTexts", productPurchaseButtonTexts);
}

void HintPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Handle("Product1PurchaseButtonClicked", [] { IAPManager::BuyProduct(Packs[0]); });
    fields.Handle("Product2PurchaseButtonClicked", [] { IAPManager::BuyProduct(Packs[1]); });
}

void HintPopup::Refresh() {
    for (std::size_t pack = 0; pack < Packs.size(); ++pack) {
        const RewardInfo reward = HintPackReward(Packs[pack]);
        // The view needs an entry for both packs in each list: at() throws when one is short.
        _view.productItems.at(pack)->SetRewardProperties(reward);
        _view.productHolders.at(pack)->SetActive(reward.rewardAmount > 0);
        _view.productPurchaseButtonTexts.at(pack)->SetText(IAPManager::GetProductPriceString(Packs[pack]));
    }
}

// Hears of every product bought while the popup is open, and ignores those that aren't its packs.
void HintPopup::OnPurchased(IAPProduct product) {
    const auto pack = std::ranges::find(Packs, product);
    if (pack == Packs.end())
        return;
    RewardItemAnimationController::HintPopupSingleItemAnimation(
        *_view.productItems.at(pack - Packs.begin()), GetNode().Parent(), _properties.rewardAnimationTargetTransform,
        _properties.closeAction);
    // Not OnCloseButtonClicked, which would run closeAction at once; the animation has been given
    // that action instead.
    CloseSelf();
}

} // namespace lanternook
