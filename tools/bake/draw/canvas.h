#pragma once

#include "bake/common/image.h"
#include "bake/draw/drawing.h"

namespace bake {

/// Pixels that show one window onto a drawing. It starts out transparent.
class Canvas {
public:
    /// `window` is in the drawing's coordinates, and `zoom` is pixels to each of its units.
    Canvas(const Box& window, double zoom);

    void Paint(std::span<const Mark> marks);
    /// Rubs out whatever the marks would hide. Shadows, glows and glass hide nothing.
    void Erase(std::span<const Mark> marks);

    const Image& Pixels() const { return _image; }
    Image TakePixels() && { return std::move(_image); }
    /// The painted area in square pixels, partly covered ones counting for their part.
    double Coverage() const;

private:
    void Apply(std::span<const Mark> marks, cairo_operator_t blend, float leastAlpha);

    Box _window;
    double _zoom;
    Image _image;
};

} // namespace bake
