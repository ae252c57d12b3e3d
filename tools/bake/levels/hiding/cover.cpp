/*
 * Measures how much of a cat would show in a slot without painting the cat there. Each pose is
 * turned once into a set of sample points in the cat's own frame. A Cover paints the open part of
 * a slot once, as opacity, and Measure then moves the points onto the page and adds up the opacity
 * under them. DrawPlaced draws the real cat with the same clip and transform, so the picture
 * agrees with the measure.
 */
#include "bake/levels/hiding/cover.h"

#include <array>

namespace bake::levels {
namespace {

/// Holds a cat in any pose, in its own frame.
constexpr Box CatRoom{-108, -160, 108, 76};
constexpr double CoverZoom = 0.4;
constexpr double SampleSpacing = 5;

/// Points spread evenly over a pose.
struct Samples {
    std::vector<Point> body;
    std::vector<Point> eyes;
    std::vector<Point> ears;
    Box bounds;
    std::size_t wholeCount = 0; ///< How many the whole cat would have: one that peeks is drawn only in part.
};

void DrawInScene(Pen& pen, const CatLook& look) {
    if (look.pose == Pose::Peek) {
        DrawCatOverEdge(pen, look);
    } else {
        DrawCat(pen, look);
    }
}

std::vector<Point> PointsOn(const Drawing& marks) {
    Canvas canvas(CatRoom, 1 / SampleSpacing);
    canvas.Paint(marks);
    std::vector<Point> points;
    for (int y = 0; y < canvas.Pixels().Height(); ++y) {
        for (int x = 0; x < canvas.Pixels().Width(); ++x) {
            if (AlphaOf(canvas.Pixels().Row(y)[x]) > 127) {
                // A pixel stands for a 5 by 5 square, and the half takes its middle: pixel (0, 0)
                // becomes (-105.5, -157.5).
                points.push_back(Point{CatRoom.left, CatRoom.top} + Point{x + 0.5, y + 0.5} * SampleSpacing);
            }
        }
    }
    return points;
}

std::vector<Point> PointsOnHead(const CatLook& look, const Box& part) {
    Pen pen(InkWidth);
    const auto atHead = pen.Transformed(HeadFrame(look));
    // Clipping after the transform puts `part` in the head's frame. Both scopes need names, or
    // they would end at once and undo themselves before the head is drawn.
    const auto inside = pen.Clipped(Oblong(part));
    DrawCatHead(pen, look);
    return PointsOn(pen.Marks());
}

Samples Sample(Pose pose) {
    const CatLook look{.pose = pose};
    // Drawn in full just for its point count; it differs from `seen` for a peeking cat alone.
    Pen whole(InkWidth);
    DrawCat(whole, look);
    Pen seen(InkWidth);
    DrawInScene(seen, look);
    return {PointsOn(seen.Marks()), PointsOnHead(look, {-30, -8, 30, 10}), PointsOnHead(look, {-38, -50, 38, -24}),
            BoundsOf(seen.Marks()), PointsOn(whole.Marks()).size()};
}

const Samples& SamplesOf(Pose pose) {
    // Filled on first use for all poses and indexed by the value of the pose.
    static const auto all = [] {
        std::array<Samples, PoseCount> samples;
        for (int index = 0; index < PoseCount; ++index) {
            samples[index] = Sample(static_cast<Pose>(index));
        }
        return samples;
    }();
    return all[static_cast<std::size_t>(pose)];
}

Box WindowAround(const Slot& slot) {
    // Slide works both ways and so widens both sides, while sink extends the bottom alone. A slide
    // of 40 across gives 108 * 0.85 + 40 = 131.8 each way.
    const double across = CatRoom.right * 0.85 + std::abs(slot.slide.x);
    const double drift = std::abs(slot.slide.y);
    return {slot.at.x - across, slot.at.y + CatRoom.top * 0.75 - drift, slot.at.x + across,
            slot.at.y + CatRoom.bottom * 0.75 + drift + slot.sink};
}

} // namespace

Drawing DrawPlaced(const Placement& placement, const CatLook& look) {
    Pen pen(InkWidth * 0.8);
    // The clip is set before the transform because it is in page coordinates, not the cat's.
    const auto inside = pen.Clipped(placement.slot->clip);
    const auto placed = pen.Transformed(placement.toPage);
    DrawInScene(pen, look);
    return pen.Marks();
}

// Keeps a reference to the slot, and its placements point to it, so the slot must outlive both.
// `_clear` is built from `_window`, which has to stay declared before it.
Cover::Cover(const Drawing& scene, const Slot& slot)
    : _slot(slot), _window(WindowAround(slot)), _clear(_window, CoverZoom) {
    Pen pen(0);
    const auto inside = pen.Clipped(slot.clip);
    pen.Fill(Oblong(_window), White);
    _clear.Paint(pen.Marks());
    // Marks from `firstInFront` on cover the cat. Rubbing them out of the white leaves opacity
    // just where a cat would be seen.
    _clear.Erase(std::span(scene).subspan(slot.firstInFront));
}

Placement Cover::Measure(Pose pose, const Transform& toPage) const {
    const Samples& samples = SamplesOf(pose);
    return {.slot = &_slot,
            .pose = pose,
            .toPage = toPage,
            .bounds = Oblong(samples.bounds).Transformed(toPage).Bounds(),
            .shown = CountClear(samples.body, toPage) / samples.wholeCount,
            .faceShown = std::min(CountClear(samples.eyes, toPage) / samples.eyes.size(),
                                  CountClear(samples.ears, toPage) / samples.ears.size())};
}

double Cover::CountClear(const std::vector<Point>& points, const Transform& toPage) const {
    const Image& clear = _clear.Pixels();
    double count = 0;
    for (const Point point : points) {
        const Point pixel = (toPage(point) - Point{_window.left, _window.top}) * CoverZoom;
        // Points outside the window count as hidden. The test comes before the cast, which would
        // round -0.3 to 0 and let it in.
        if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < clear.Width() && pixel.y < clear.Height()) {
            // Half-covered pixels count in part: an alpha of 51 adds 0.2.
            count += AlphaOf(clear.Row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)]) / 255.0;
        }
    }
    return count;
}

} // namespace bake::levels
