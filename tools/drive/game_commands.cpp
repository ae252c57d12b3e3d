#include "drive/commands.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/service_locator.h"

namespace lanternook::commands {

void SeeGame(Reply& reply) {
    const auto* const popups = ServiceLocator::FindService<IPopupManager>();
    reply["state"] = nullptr;
    reply["popups"] = popups ? ToJsonValue(popups->OpenedPopups()) : Json::List();
    reply["cats"] = Json::List();
}

} // namespace lanternook::commands
