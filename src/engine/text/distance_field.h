#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct FT_GlyphSlotRec_;

namespace lanternook {

/// For every pixel in and around a glyph, how far it is from the outline. One field gives the glyph at any size and
/// with an edge of any thickness.
struct DistanceField {
    static constexpr int PixelsPerEm = 56;
    /// How far the field reaches beyond the outline, in pixels. There its value is 0.
    static constexpr int Reach = 14;
    /// The value on the outline; it is higher inside.
    static constexpr float OutlineLevel = 0.75f;
    static constexpr float SlopePerEm = OutlineLevel * PixelsPerEm / Reach;

    /// Of the outline that is loaded in a slot at `PixelsPerEm`.
    static DistanceField Of(FT_GlyphSlotRec_& slot);

    /// Empty for a glyph with no ink.
    Bitmap bitmap;
    /// Where the bitmap lies from the pen, in ems.
    Rect bounds;
};

} // namespace lanternook
