#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

#include <limits>

namespace lanternook {

/// How a text is inked. None of it moves a glyph.
struct TextInk {
    TextStyle style = TextStyle::Plain;
    /// Of the letters' faces. Its alpha fades the edges too.
    Color color;
    int visibleCharacters = std::numeric_limits<int>::max();
};

/// `transform` takes the layout's box to the screen.
void PaintText(DrawList& list, const TextLayout& layout, const TextInk& ink, const Affine& transform);

} // namespace lanternook
