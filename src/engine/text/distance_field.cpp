/*
 * Turns a glyph's outline into a bitmap of signed distances to its edge. `Of` moves the outline
 * into a box with a margin and looks at it twice: FreeType's coverage tells inside from outside,
 * and `SquaredDistances` measures to the nearest piece of outline, which `Flattener` has cut into
 * straight segments. Both results have the same size and start at the top row, so they are
 * combined pixel by pixel.
 */
#include "engine/text/distance_field.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

// FreeType can make distance fields itself, but takes 40 ms over a Japanese character. Measuring to a flattened
// outline takes half a millisecond.

namespace lanternook {
namespace {

constexpr int Reach = DistanceField::Reach;
/// How far a flattened curve may stray from the true one, in pixels.
constexpr float Tolerance = 0.04f;

struct Segment {
    Vec2 from;
    Vec2 to;
};

struct Flattener {
    // FreeType counts in 1/64 pixel: 96 becomes 1.5.
    static Vec2 Pixels(const FT_Vector* point) { return Vec2{float(point->x), float(point->y)} / 64; }

    static int Move(const FT_Vector* to, void* self) {
        static_cast<Flattener*>(self)->pen = Pixels(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* self) {
        static_cast<Flattener*>(self)->LineTo(Pixels(to));
        return 0;
    }

    static int Curve(const FT_Vector* controlPoint, const FT_Vector* endPoint, void* self) {
        auto& flattener = *static_cast<Flattener*>(self);
        const Vec2 start = flattener.pen;
        const Vec2 control = Pixels(controlPoint);
        const Vec2 end = Pixels(endPoint);
        // Cut into n equal steps, a quadratic curve strays from its chords by at most |start - 2
        // control + end| / 4n². For a length of 9 the root is 7.5, so 8 steps stray 0.035 pixels,
        // within `Tolerance`.
        const int steps = 1 + int(std::sqrt((start - control * 2 + end).Length() / (4 * Tolerance)));
        for (int step = 1; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            flattener.LineTo(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
        }
        return 0;
    }

    /// TrueType outlines have no cubic curves.
    static int RefuseCubic(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 1; }

    void LineTo(Vec2 to) {
        // A segment of no length would make `SquaredDistances` divide by zero.
        if (to != pen)
            segments.push_back({pen, to});
        pen = to;
    }

    Vec2 pen;
    std::vector<Segment> segments;
};

/// Row by row from the top, like a bitmap.
std::vector<float> SquaredDistances(FT_Outline& outline, int width, int height) {
    Flattener flattener;
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Curve, Flattener::RefuseCubic};
    FT_Outline_Decompose(&outline, &steps, &flattener);

    // Starting at the square of `Reach` caps each distance at 14, so outside pixels that no
    // segment comes near get the field value 0.
    std::vector<float> nearest(std::size_t(width) * height, Reach * Reach);
    for (const auto& [from, to] : flattener.segments) {
        const Vec2 along = to - from;
        const Vec2 projection = along / along.LengthSquared();
        // Only pixels within `Reach` of the segment's box can come nearer than the starting value.
        const Vec2 low = Max(Min(from, to) - Vec2{Reach, Reach}, {});
        const Vec2 high = Min(Max(from, to) + Vec2{Reach + 1, Reach + 1}, {float(width), float(height)});
        for (int y = int(low.y); y < int(high.y); ++y) {
            // The outline's y grows upward, the bitmap's rows run downward.
            float* const row = &nearest[std::size_t(height - 1 - y) * width];
            for (int x = int(low.x); x < int(high.x); ++x) {
                const Vec2 offset = Vec2{float(x) + 0.5f, float(y) + 0.5f} - from;
                const float t = Clamp01(offset.x * projection.x + offset.y * projection.y);
                row[x] = std::min(row[x], (offset - along * t).LengthSquared());
            }
        }
    }
    return nearest;
}

Bitmap Coverage(FT_GlyphSlotRec& slot, int width, int height) {
    Bitmap coverage(width, height, 1);
    const FT_Bitmap target{.rows = unsigned(height),
                           .width = unsigned(width),
                           .pitch = width,
                           .buffer = coverage.bytes.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(slot.library, &slot.outline, &target);
    return coverage;
}

/// How deep a covered pixel must at least be. Where strokes overlap, the nearest piece of outline is not the edge.
float LeastDepth(const Bitmap& coverage, int x, int y) {
    const int around =
        std::min({*coverage.At(x - 1, y), *coverage.At(x + 1, y), *coverage.At(x, y - 1), *coverage.At(x, y + 1)});
    // A partly covered pixel lies on an edge and gets no minimum. A full one gets 0.5, rising to
    // 1.2 when its four neighbours are full too.
    return *coverage.At(x, y) < 255 ? 0 : 0.5f + 0.7f * float(around) / 255;
}

} // namespace

DistanceField DistanceField::Of(FT_GlyphSlotRec& slot) {
    if (slot.outline.n_points == 0)
        return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&slot.outline, &box);
    // Rounded outward to whole pixels, plus the margin: an `xMin` of 70/64 gives 1 - 14 = -13 and
    // an `xMax` of 650/64 gives 11 + 14 = 25, so the width is 38.
    const int left = int(box.xMin >> 6) - Reach;
    const int bottom = int(box.yMin >> 6) - Reach;
    const int width = int((box.xMax + 63) >> 6) + Reach - left;
    const int height = int((box.yMax + 63) >> 6) + Reach - bottom;
    // This moves the slot's own outline, which stays shifted for whoever uses the slot next.
    FT_Outline_Translate(&slot.outline, -left * 64L, -bottom * 64L);

    const Bitmap coverage = Coverage(slot, width, height);
    const std::vector<float> squares = SquaredDistances(slot.outline, width, height);
    Bitmap field(width, height, 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = std::sqrt(squares[std::size_t(y) * width + x]);
            // Outside is negative. With 0.75 on the outline, a depth of -14 gives 0, a depth of 0
            // gives 191, and anything deeper than about 4.7 gives 255.
            const float depth = *coverage.At(x, y) < 128 ? -distance : std::max(distance, LeastDepth(coverage, x, y));
            *field.At(x, y) = std::uint8_t(Clamp01(OutlineLevel * (1 + depth / Reach)) * 255 + 0.5f);
        }
    }
    const Vec2 corner{float(left), float(bottom)};
    return {std::move(field), {corner / PixelsPerEm, (corner + Vec2{float(width), float(height)}) / PixelsPerEm}};
}

} // namespace lanternook
