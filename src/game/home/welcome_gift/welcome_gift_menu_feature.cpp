#include "engine/scene/fields.h"
#include "game/home/menu/home_screen.h"
#include "game/home/menu/menu_controller.h"
#include "game/home/welcome_gift/welcome_gift_manager.h"

namespace lanternook {

/// The welcome gift's step in the home screen's chain. It has no button.
class WelcomeGiftMenuFeature final : public MenuFeature {
public:
    void OfferPopup(const Action& next) override {
        WelcomeGiftManager::Offer(Menu().PopupHolder(), Menu().Home().PlayButton(), next);
    }
};

const ComponentTypes<WelcomeGiftMenuFeature> Types;

} // namespace lanternook
