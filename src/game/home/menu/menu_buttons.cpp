// The home screen's own buttons. Those of the other features live with their features.

#include "engine/scene/fields.h"
#include "game/home/level_flow/new_levels_popups.h"
#include "game/home/menu/menu_controller.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/sections/section_manager.h"
#include "game/services/settings/settings_popup.h"

namespace lanternook {

class SettingsMenuFeature final : public MenuFeature {
public:
    void Describe(Fields& fields) override {
        fields.Handle("SettingsButtonClicked",
                      Bind([this] { Menu().OpenPopup<SettingsPopup>({.type = SettingsPopupType::MENU}); }));
    }
};

/// Offers a player in the legendary levels the normal ones that have been added since, once no win is owed on the level
/// they would leave.
class NewLevelsMenuFeature final : public MenuFeature {
public:
    void Refresh(MenuOpening) override {
        SetActive(SectionManager::ShouldShowNewLevelsButton() && !SaveLoadSystem::HoldsUnpaidWin());
    }

    void Describe(Fields& fields) override {
        fields.Handle("NewLevelsButtonClicked", Bind(&NewLevelsMenuFeature::NewLevelsButtonClicked));
    }

private:
    void NewLevelsButtonClicked() {
        Menu().OpenPopup<NewLevelsSurePopup>({.confirmAction = Bind([this] { Menu().OpenMenu(); })});
    }
};

const ComponentTypes<SettingsMenuFeature, NewLevelsMenuFeature> Types;

} // namespace lanternook
