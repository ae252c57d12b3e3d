/*
 * Dresses the two-stage popup with the cat for the level's difficulty and keeps it blinking until
 * the popup is disabled.
 */
#include "game/level_ui/fail/level_time_failed_popup.h"

#include "engine/core/random.h"
#include "game/level_ui/widgets/cat_faces.h"

namespace lanternook {

const ComponentTypes<LevelTimeFailedPopup> Types;

void LevelTimeFailedPopup::Describe(Fields& fields) {
    TwoStageFailPopup::Describe(fields);
    fields("midHolderCatImage", _midHolderCatImage);
    fields("openedEyesCat", _openedEyesCat);
    fields("closedEyesCat", _closedEyesCat);
    fields("hardOpenedEyesCat", _hardOpenedEyesCat);
    fields("hardClosedEyesCat", _hardClosedEyesCat);
}

void LevelTimeFailedPopup::Refresh() {
    TwoStageFailPopup::Refresh();
    const Sprite& opened = _properties.isHardLevel ? _hardOpenedEyesCat : _openedEyesCat;
    const Sprite& closed = _properties.isHardLevel ? _hardClosedEyesCat : _closedEyesCat;
    // This image gets the open eyes and stays still; the blinking drives only the top cat.
    _midHolderCatImage->sprite = opened;
    // A refresh can come while the last blinking still runs. Overwriting its handle would leave
    // two of them changing one image.
    _blinking.Kill();
    _blinking = Blink(*_view.topCatImage, opened, closed, 1, static_cast<float>(Random::Shared().Int(3, 5)));
}

} // namespace lanternook
