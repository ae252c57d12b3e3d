/*
 * Plans the whole tour in advance as one sequence: entry to the nearest border, a walk past the
 * four corners back to the entry, and a closing zoom out. The walk uses the pan limits of the scan
 * zoom, which the picture has reached by the time the entry ends. Nothing is recalculated while it
 * plays, so it must be killed when the orientation or the viewport changes.
 */
#include "game/levels/picture/scan_tour.h"

#include "engine/core/global.h"
#include "game/foundation/util/screen_utils.h"
#include "game/levels/picture/picture_bounds.h"

#include <array>

namespace lanternook {
namespace {

constexpr float ScanZoomAboveMinimum = 0.4f;
constexpr float ClosingZoomOutAmount = 0.3f;
constexpr float MinEntryDuration = 0.15f;
constexpr float MaxEntryDuration = 1;
constexpr float EntrySecondsPerZoom = 2;
constexpr float ClosingDuration = 1;
constexpr float UnitsPerSecondAtFullSpeed = 4;
constexpr float Negligible = 1e-4f;

/// A point on the border of the pan limits, and the corner that the walk from there reaches first.
struct Entry {
    Vec2 point;
    std::size_t firstCorner = 0;
};

// Lower right, lower left, upper left, upper right. The corner numbers in
// FindNearestEdgeProjection are indices into this order, so the two must change together.
std::array<Vec2, 4> Corners(const Rect& limits) {
    return {limits.At({1, 0}), limits.At({0, 0}), limits.At({0, 1}), limits.At({1, 1})};
}

// Within limits of -3 to 3 and -2 to 2, the position (1, -1.5) is 0.5 from the lower edge, 2 from
// the right, 3.5 from the upper and 4 from the left. The walk then enters at (1, -2) and heads for
// corner 1, (-3, -2). On a tie the edge listed first wins.
Entry FindNearestEdgeProjection(Vec2 position, const Rect& limits) {
    const Vec2 inside = limits.Clamp(position);
    const std::array<Entry, 4> edges{{{{inside.x, limits.min.y}, 1},
                                      {{limits.min.x, inside.y}, 2},
                                      {{inside.x, limits.max.y}, 3},
                                      {{limits.max.x, inside.y}, 0}}};
    return std::ranges::min(edges, {}, [inside](const Entry& edge) { return Distance(inside, edge.point); });
}

void AppendEntryPhase(Sequence& tour, Node& picture, Vec2 entry, float zoom, const Rect& limits) {
    const float distance = Distance(picture.Position(), entry);
    const float zoomChange = std::abs(picture.Scale().x - zoom);
    // A picture that is already in place would otherwise wait out the shortest entry duration.
    if (distance <= Negligible && zoomChange <= Negligible)
        return;
    // Kept above zero because it divides the distance: limits without width or height would give
    // 0.
    const float reach = std::max(std::min(limits.Width(), limits.Height()) / 2, Negligible);
    // The slower of moving and zooming sets the time for both. With a reach of 2, a distance of 1
    // asks for 0.5 seconds and a zoom change of 0.3 for 0.6, so the entry takes 0.6.
    const float duration =
        std::clamp(std::max(distance / reach, zoomChange * EntrySecondsPerZoom), MinEntryDuration, MaxEntryDuration);
    tour.Append(picture.MoveTo(entry, duration)).Join(picture.ScaleTo(zoom, duration));
}

void AppendCornerWalk(Sequence& tour, Node& picture, const Entry& entry, const Rect& limits) {
    // The default is 0.7 * 4 = 2.8 units a second, so a side of 5.6 units takes 2 seconds. The
    // setting must be above zero, as each leg is divided by it.
    const float speed = ScanTour::Tuning().backgroundScanSpeed * UnitsPerSecondAtFullSpeed;
    Vec2 from = entry.point;
    const auto walkTo = [&](Vec2 to) {
        // The exchange yields the start of this leg and leaves its end as the start of the next.
        tour.Append(picture.MoveTo(to, Distance(std::exchange(from, to), to) / speed).Ease(Ease::Linear));
    };
    const auto corners = Corners(limits);
    for (std::size_t i = 0; i < corners.size(); ++i)
        walkTo(corners[(entry.firstCorner + i) % corners.size()]);
    // Closes the round by covering the part of the first edge that lies behind the entry.
    walkTo(entry.point);
}

} // namespace

ScanTour::Settings& ScanTour::Tuning() {
    return Global<Settings>();
}

Sequence ScanTour::Play(SpriteRenderer& picture) {
    Node& node = picture.GetNode();
    const float scanZoom = LevelBackgroundUtils::GetMinZoomRatio() + ScanZoomAboveMinimum;
    const float closingZoom = scanZoom - ClosingZoomOutAmount;
    const Rect limits = SpriteRendererExtension::GetBoundsAtScale(picture, scanZoom);
    const Entry entry = FindNearestEdgeProjection(node.Position(), limits);
    // The limits are tighter at the closing zoom, so the entry point may lie outside them. With a
    // least zoom of 1 the tour runs at 1.4 and closes at 1.1.
    const Vec2 end = SpriteRendererExtension::GetBoundsAtScale(picture, closingZoom).Clamp(entry.point);

    Sequence tour(node);
    AppendEntryPhase(tour, node, entry.point, scanZoom, limits);
    AppendCornerWalk(tour, node, entry, limits);
    tour.Append(node.MoveTo(end, ClosingDuration)).Join(node.ScaleTo(closingZoom, ClosingDuration));
    return tour;
}

} // namespace lanternook
