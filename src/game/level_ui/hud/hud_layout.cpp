/*
 * Slides a side button between its place at -126.5 and 298.5, which is 425 units further along.
 */
#include "game/level_ui/hud/hud_layout.h"

#include "engine/scene/node.h"

namespace lanternook {

Tween SideButton::SlideIn(Node& button) {
    return button.AnchoredMoveXTo(X, 0.25f).Ease(Ease::OutBack);
}

Tween SideButton::SlideOut(Node& button) {
    return button.AnchoredMoveXTo(AwayX, 0.25f).Ease(Ease::InBack);
}

} // namespace lanternook
