#pragma once

#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace lanternook {

/// A text as one endless line of glyphs, with the places where it may be broken. It holds for any size and any box.
class ShapedText {
public:
    /// Lets a text fit a box that was sized from it, whatever the rounding.
    static constexpr float Slack = 1.0001f;

    /// What may follow a glyph.
    enum class Break { Never, Allowed, Forced };

    struct Glyph : Typeface::ShapedGlyph {
        MarkedCharacter marks;
        Break breakAfter = Break::Never;
        /// Has no ink, and takes no room at the end of a line.
        bool isBlank = false;

        float Advance(float size) const { return marks.cellWidth > 0 ? marks.cellWidth : advance * size; }
    };

    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
        /// It ends in the middle of a word that is too long for any line.
        bool splitsWord = false;
    };

    ShapedText(std::string_view markup, Font font);

    /// Fills each line as far as it goes.
    std::vector<Line> BreakLines(float size, float width) const;
    /// From one baseline to the next before any line spacing, in ems.
    float LinePitch() const { return _linePitch; }

private:
    static Line FirstLine(std::span<const Glyph> rest, float size, float width);

    std::vector<Glyph> _glyphs;
    float _linePitch = 0;
};

} // namespace lanternook
