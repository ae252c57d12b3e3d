#pragma once

#include "engine/core/math.h"

namespace lanternook {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations that the screen may turn to by itself. A window never does.
struct AutoRotation {
    bool toPortrait = true;
    bool toPortraitUpsideDown = false;
    bool toLandscapeLeft = false;
    bool toLandscapeRight = false;
};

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
    static ScreenOrientation Orientation();
    static bool IsPortrait() { return Orientation() == ScreenOrientation::Portrait; }
    static AutoRotation& AllowedRotations();
    static float Dpi();
    /// Screen pixels per unit of an interface canvas.
    static float CanvasScale();
};

} // namespace lanternook
