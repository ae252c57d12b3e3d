/*
 * Answers questions about the simulated phone from one shared `Shape`, so a new shape shows in the
 * next call.
 */
#include "engine/core/screen.h"

#include "engine/core/global.h"

namespace lanternook {

void Screen::SetShape(const Shape& shape) {
    Global<Shape>() = shape;
}

Vec2 Screen::Size() {
    return Global<Shape>().size;
}

Rect Screen::SafeArea() {
    const Insets& unsafe = Global<Shape>().unsafe;
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2{unsafe.right, unsafe.top}};
}

ScreenOrientation Screen::Orientation() {
    // A square screen counts as portrait.
    return Height() >= Width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

AutoRotation& Screen::AllowedRotations() {
    return Global<AutoRotation>();
}

float Screen::Dpi() {
    return Global<Shape>().dpi;
}

float Screen::CanvasScale() {
    // The smaller ratio lets the whole reference size fit: 645 by 2796 gives 0.5, not 1.
    return std::min(Width() / ReferenceSize.x, Height() / ReferenceSize.y);
}

} // namespace lanternook
