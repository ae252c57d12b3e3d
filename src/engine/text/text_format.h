#pragma once

#include "engine/core/math.h"

namespace lanternook {

/// Which typeface comes first; a character that it lacks is taken from another. Lines of Japanese, Chinese and Cyrillic
/// are taller than Latin ones, and look right with a line spacing of -40.
enum class Font { Latin, Japanese, Chinese };

enum class TextStyle { Plain, Outline, BoldOutline, Underlay, Red, Green, Orange, Purple };

/// How shaped text is set in a box.
struct TextFormat {
    /// The type size, or with `autoSize` the largest.
    float size = 48;
    /// Shrinks the type until it fits the box.
    bool autoSize = false;
    bool wrap = true;
    /// Added to the distance between lines, in hundredths of the type size.
    float lineSpacing = 0;
    /// Where the text lies in its box: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace lanternook
