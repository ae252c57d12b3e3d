#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// Moves those parts of the picture whose names say how: "Boat+H+12+4+yoyo+" goes to x = 12 in 4 seconds, and back, for
/// ever. It sits beside the `LevelInfo`.
class MotionController final : public Component {
    void OnCreate() override;
    void StartMotion(Node& part) const;
};

} // namespace lanternook
