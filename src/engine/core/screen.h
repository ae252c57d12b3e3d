#pragma once

#include "engine/core/math.h"

namespace lanternook {

/// The phone that the game believes it runs on: portrait, origin bottom left, y up. The window shows it scaled, and its
/// real size never reaches game code.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1290, 2796};

    struct Shape {
        Vec2 size = ReferenceSize;
        /// What a notch or a rounded corner takes from each edge.
        Insets unsafe;
        float dpi = 450;
    };

    /// Chooses another phone. Call it before anything is on screen.
    static void SetShape(const Shape& shape);

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Rect SafeArea();
    static float Dpi();
    /// Screen pixels per unit of an interface canvas.
    static float CanvasScale();
};

} // namespace lanternook
