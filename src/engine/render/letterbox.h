#pragma once

#include "engine/core/screen.h"

namespace lanternook {

/// Where the virtual screen lies in a window of any shape: as large as fits, centred, on whole pixels. Drawing and
/// pointing both go through it. Pixels count from the bottom left.
struct Letterbox {
    explicit Letterbox(Vec2 targetSize) : targetSize(targetSize) {
        const Vec2 fit = targetSize / Screen::Size();
        const Vec2 size = Max(Rounded(Screen::Size() * std::min(fit.x, fit.y)), {1, 1});
        const Vec2 corner = Rounded((targetSize - size) / 2);
        view = {corner, corner + size};
    }

    Vec2 ToScreen(Vec2 pixel) const { return (pixel - view.min) / view.Size() * Screen::Size(); }
    /// The nearest corner between pixels.
    Vec2 ToPixel(Vec2 point) const { return Rounded(view.At(point / Screen::Size())); }

    Vec2 targetSize;
    Rect view;

private:
    static Vec2 Rounded(Vec2 value) { return {std::round(value.x), std::round(value.y)}; }
};

} // namespace lanternook
