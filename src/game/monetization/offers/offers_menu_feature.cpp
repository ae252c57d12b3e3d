/*
 * Connects the offer buttons on the home screen to the popups they open. The no-ads popup needs no
 * data from here, while the starter pack's is given its rewards and a target for their flight.
 */
#include "engine/scene/fields.h"
#include "game/home/menu/home_screen.h"
#include "game/home/menu/menu_controller.h"
#include "game/monetization/offers/no_ads_popup.h"
#include "game/monetization/offers/starter_pack_logic_manager.h"
#include "game/monetization/offers/starter_pack_popup.h"

namespace lanternook {

/// What the offers' buttons open on the home screen. The buttons show and hide themselves.
class OffersMenuFeature final : public MenuFeature {
public:
    void Describe(Fields& fields) override {
        fields.Handle("NoAdButtonClicked", Bind([this] { Menu().OpenPopup<NoAdsPopup>({}); }));
        fields.Handle("OnStarterPackButtonClicked", Bind(&OffersMenuFeature::OnStarterPackButtonClicked));
    }

private:
    // Reads the rewards at the tap, so the popup shows what the settings hold at that moment. Once
    // bought, they fly to the play button.
    void OnStarterPackButtonClicked() {
        StarterPackPopupProperties offer;
        offer.rewardInfoList = StarterPackLogicManager::GetStarterPackRewards();
        offer.rewardAnimationTargetTransform = Menu().Home().PlayButton();
        Menu().OpenPopup<StarterPackPopup>(std::move(offer));
    }
};

const ComponentTypes<OffersMenuFeature> Types;

} // namespace lanternook
