/*
 * Sets the button's visibility from the remote switch and the screen's orientation, as they are
 * when `Initialize` is called.
 */
#include "game/level_ui/widgets/background_scan_button.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

const ComponentTypes<BackgroundScanButton> Types;

void BackgroundScanButton::Initialize() {
    SetActive(Remote().ScanButtonActive && Screen::IsPortrait());
}

} // namespace lanternook
