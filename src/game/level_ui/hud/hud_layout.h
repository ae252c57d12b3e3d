#pragma once

#include "engine/tween/tween.h"

namespace lanternook {

/// The drawing orders of a part of the HUD: beneath panels and popups, or lifted above them.
struct HudOrder {
    static constexpr int Resting = -1;
    static constexpr int Lifted = 1;
};

/// Where the rocket and the offer stand. Their whole nodes move, so one that is away takes no taps from the picture.
struct SideButton {
    static constexpr float X = -126.5f;
    static constexpr float Travel = 425;
    static constexpr float AwayX = X + Travel;

    static Tween SlideIn(Node& button);
    static Tween SlideOut(Node& button);
};

} // namespace lanternook
