/*
 * Paints a list of marks onto an image with cairo. Paint and Erase share Apply and differ only in
 * the blend and in how opaque a colour must be to take part. Apply maps the window onto the
 * pixels, skips marks outside it, and fills, then strokes, the rest in list order.
 */
#include "bake/draw/canvas.h"

namespace bake {
namespace {

int PixelsAcross(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

void Trace(cairo_t* context, const Outline& path) {
    cairo_new_path(context);
    for (const auto& [verb, to, first, second] : path.Steps()) {
        switch (verb) {
        case Outline::Verb::Move: cairo_move_to(context, to.x, to.y); break;
        case Outline::Verb::Line: cairo_line_to(context, to.x, to.y); break;
        case Outline::Verb::Curve: cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y); break;
        case Outline::Verb::Close: cairo_close_path(context); break;
        }
    }
}

// A cairo clip can only shrink, so it is reset first and then cut by each region outwards. A null
// region leaves no clip.
void Confine(cairo_t* context, const ClipRegion* region) {
    cairo_reset_clip(context);
    for (; region; region = region->outer.get()) {
        Trace(context, region->outline);
        cairo_clip(context);
    }
}

void Dip(cairo_t* context, Colour colour) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace

Canvas::Canvas(const Box& window, double zoom)
    : _window(window), _zoom(zoom), _image(PixelsAcross(window.Width() * zoom), PixelsAcross(window.Height() * zoom)) {}

void Canvas::Paint(std::span<const Mark> marks) {
    // A colour fainter than one step of an 8-bit channel is skipped.
    Apply(marks, CAIRO_OPERATOR_OVER, 1.0f / 255);
}

void Canvas::Erase(std::span<const Mark> marks) {
    // Only fully opaque colours erase: a fill with alpha 0.16 leaves the pixels below it alone.
    Apply(marks, CAIRO_OPERATOR_DEST_OUT, 1);
}

void Canvas::Apply(std::span<const Mark> marks, cairo_operator_t blend, float leastAlpha) {
    const Context owner = _image.Draw();
    cairo_t* context = owner.get();
    // Cairo applies the later call to the coordinates first: with a window starting at 10 and a
    // zoom of 2, x = 15 lands on pixel (15 - 10) * 2 = 10.
    cairo_scale(context, _zoom, _zoom);
    cairo_translate(context, -_window.left, -_window.top);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_operator(context, blend);

    const ClipRegion* clip = nullptr;
    for (const Mark& mark : marks) {
        if (!mark.bounds.Overlaps(_window)) {
            continue;
        }
        // Neighbouring marks often share a region, so the clip is rebuilt only when the pointer
        // changes. It must precede Trace, because clipping uses up the current path.
        if (mark.clip.get() != clip) {
            clip = mark.clip.get();
            Confine(context, clip);
        }
        Trace(context, mark.path);
        if (mark.fill.alpha >= leastAlpha) {
            Dip(context, mark.fill);
            cairo_fill_preserve(context);
        }
        if (mark.lineWidth > 0 && mark.line.alpha >= leastAlpha) {
            Dip(context, mark.line);
            cairo_set_line_width(context, mark.lineWidth);
            cairo_stroke(context);
        }
    }
}

double Canvas::Coverage() const {
    double total = 0;
    for (int y = 0; y < _image.Height(); ++y) {
        for (const std::uint32_t pixel : _image.Row(y)) {
            total += AlphaOf(pixel);
        }
    }
    return total / 255;
}

} // namespace bake
