/*
 * Draws an artwork into an image with librsvg, once any cats in it have been turned into plain
 * SVG. Failures in either step are reported under the drawing's name.
 */
#include "bake/sprites/render.h"

#include "bake/sprites/svg_cats.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

[[noreturn]] void Fail(const Artwork& artwork, GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = fmt::format("{}: {}", artwork.name, error->message);
    g_error_free(error);
    throw std::runtime_error(message);
}

std::string PlainSvg(const Artwork& artwork) {
    try {
        return HasCats(artwork.svg) ? WithCatsDrawn(artwork.svg) : artwork.svg;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", artwork.name, error.what()));
    }
}

} // namespace

Image Render(const Artwork& artwork) {
    const std::string svg = PlainSvg(artwork);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) {
        Fail(artwork, error);
    }

    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
    // Rounds up to keep a part pixel: a width of 24.5 gives 25, while the viewport stays at 24.5
    // so that nothing is stretched.
    Image image(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    if (!rsvg_handle_render_document(handle.get(), image.Draw().get(), &viewport, &error)) {
        Fail(artwork, error);
    }
    return image;
}

Stamp WithArtwork(Stamp stamp, const Artwork& artwork) {
    if (HasCats(artwork.svg)) {
        // Cats are drawn by code, so that code decides the pixels too. Drawings without cats leave
        // it out and keep their stamp when it changes.
        stamp = stamp.With(std::to_string(Stamp::OfCode({"draw", "cats"}).Value()));
    }
    return stamp.With(artwork.name).With(artwork.svg);
}

} // namespace bake
