#include "engine/scene/fields.h"
#include "game/home/menu/menu_feature.h"
#include "game/services/admin/admin_controller.h"

namespace lanternook {
namespace {

/// The home screen's way into the debug console, which only an admin sees.
class DebuggerMenuFeature final : public MenuFeature {
    void Refresh(MenuOpening) override { SetActive(AdminController::IsAdmin()); }
    void Describe(Fields& fields) override { fields.Handle("OpenDebugger", AdminController::OpenConsole); }
};

const ComponentTypes<DebuggerMenuFeature> Types;

} // namespace
} // namespace lanternook
