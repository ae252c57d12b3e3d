#pragma once

#include "engine/text/shaped_text.h"

namespace lanternook {

/// A shaped text set in a box: its type size, its lines and the place of every glyph. It refers to the shaped text.
struct TextLayout {
    struct PlacedGlyph {
        const ShapedText::Glyph* glyph = nullptr;
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
        bool isTrailing = false;
    };

    /// Text that does not fit spills out of the box, on the sides that its alignment leaves free. A side of no length
    /// sets no limit.
    TextLayout(const ShapedText& text, const TextFormat& format, Vec2 box);

    /// The room that a text takes at its full size, on lines no longer than `width`.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

    float size = 0;
    int lineCount = 0;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace lanternook
