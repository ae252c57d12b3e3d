#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <span>

namespace bake {

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels that cairo can draw on, transparent at first. Each is 0xAARRGGBB with the colour multiplied by the alpha.
class Image {
public:
    Image(int width = 0, int height = 0);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_surface_t* Surface() const { return _surface.get(); }

    /// A fresh cairo context on this image.
    Context Draw();

    std::span<std::uint32_t> Row(int y);
    std::span<const std::uint32_t> Row(int y) const;

    /// The smallest rectangle that holds every pixel that is not fully transparent.
    PixelRect VisibleBounds() const;

    /// A copy of `area`; whatever of it lies outside this image is transparent.
    Image Cropped(PixelRect area) const;

    Image Resized(int width, int height) const;

    /// Draws `other` over this image with its top left corner at (x, y).
    void Paste(const Image& other, int x, int y);

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

constexpr int AlphaOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

} // namespace bake
