/*
 * Wraps a cairo ARGB32 surface with row access, bounds, cropping, scaling and pasting. Pixels may
 * be changed either through cairo or directly through rows, so each new context first tells cairo
 * that the memory may have changed. Cropping and scaling return new images and leave the source
 * alone.
 */
#include "bake/common/image.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

std::span<std::uint32_t> RowOf(cairo_surface_t* surface, int y) {
    // Stepping by `width` works because an ARGB32 row is exactly four bytes a pixel, with no
    // padding.
    const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(surface));
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)) + width * y, width};
}

} // namespace

Image::Image(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make an image of {} x {}", width, height));
    }
    // Until told otherwise cairo takes a new surface for blank, and would paste nothing of pixels written by hand.
    cairo_surface_mark_dirty(Surface());
}

Context Image::Draw() {
    cairo_surface_mark_dirty(Surface());
    return {cairo_create(Surface()), cairo_destroy};
}

std::span<std::uint32_t> Image::Row(int y) {
    return RowOf(Surface(), y);
}

std::span<const std::uint32_t> Image::Row(int y) const {
    return RowOf(Surface(), y);
}

// Looks inward from both ends of each row. `right` and `bottom` are exclusive: visible pixels 3 to
// 6 give left 3, right 7 and width 4.
PixelRect Image::VisibleBounds() const {
    int left = Width();
    int top = Height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < Height(); ++y) {
        const auto row = Row(y);
        const auto first = std::find_if(row.begin(), row.end(), AlphaOf);
        if (first != row.end()) {
            left = std::min(left, static_cast<int>(first - row.begin()));
            right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), AlphaOf)));
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Any visible row sets `bottom` to at least 1, so 0 means that nothing was found.
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::Cropped(PixelRect area) const {
    Image result(area.width, area.height);
    // Shifting by the negative corner brings (area.x, area.y) to the origin; cairo clips the rest.
    result.Paste(*this, -area.x, -area.y);
    return result;
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    const Context context = result.Draw();
    cairo_scale(context.get(), static_cast<double>(width) / Width(), static_cast<double>(height) / Height());
    cairo_set_source_surface(context.get(), Surface(), 0, 0);
    // Without padding, the filter would mix transparency from outside into the border pixels and
    // leave faint edges.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    return result;
}

void Image::Paste(const Image& other, int x, int y) {
    const Context context = Draw();
    cairo_set_source_surface(context.get(), other.Surface(), x, y);
    cairo_paint(context.get());
}

} // namespace bake
