/*
 * Lays out a beach picture around one random shoreline. The picture's plan sets on which side the
 * sea lies; then the ground is painted, the pier and the lighthouse take their places, and bands
 * of things follow by their distance from the water, from ships to cottages. That signed distance
 * comes from `Shoreline`, whose filter functions say where each band may go. Nearly everything is
 * placed through one `Site`, which is drawn once all the bands are in.
 */
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"
#include "bake/levels/scenes/beach/beach_props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A bay seen from above at a slant: the sea, a crowded sweep of sand, and bathing huts and dunes behind it.
namespace {

/// Tells sea from land, and how far a place is from where they meet.
class Shoreline {
public:
    /// A bay or a headland, with the open sea in the direction `seaward`.
    Shoreline(Dice& dice, Point seaward) {
        constexpr double Reach = 2000;
        const Point along{-seaward.y, seaward.x};
        const Point middle = Page.Centre() + seaward * dice.Between(100, 160 + 260 * std::abs(seaward.y));
        const double bend = dice.Between(300, 900) * dice.Side();
        std::vector<Point> knots;
        for (double share = -1; share <= 1; share += 0.25) {
            // The square of `share` curves the line: with a bend of 500 the middle shifts by -50
            // and the ends by 450 towards the sea, which makes a bay. A negative bend gives a
            // headland. The random 80 either way roughens it.
            knots.push_back(middle + along * (share * Reach) +
                            seaward * (bend * (share * share - 0.1) + dice.Between(-80, 80)));
        }
        _shore = _sea = Spline(knots);
        // Two corners 4000 out to sea close the shape. The one beside the last knot has to come
        // first, or the outline would cross itself.
        _sea.insert(_sea.end(), {knots.back() + seaward * (2 * Reach), knots.front() + seaward * (2 * Reach)});
    }

    Outline Sea() const { return Polygon(_sea); }

    Outline Edge() const { return Polyline(_shore); }

    /// Negative at sea.
    double Inland(Point place) const {
        bool isAtSea = false;
        Point previous = _sea.back();
        for (const Point point : _sea) {
            // Counts how many sides of the sea polygon lie to the right of the place; an odd
            // number means it is at sea. The first test passes only for sides whose ends differ in
            // height, so the division never has a zero below it.
            if ((point.y > place.y) != (previous.y > place.y) &&
                place.x < std::lerp(point.x, previous.x, (place.y - point.y) / (previous.y - point.y))) {
                isAtSea = !isAtSea;
            }
            previous = point;
        }
        return DistanceTo(_shore, place) * (isAtSea ? -1 : 1);
    }

    std::function<bool(Point)> Between(double from, double to) const {
        // The function keeps a pointer to this object, so the shoreline must outlive it.
        return [=, this](Point place) {
            const double inland = Inland(place);
            return from <= inland && inland < to;
        };
    }

private:
    std::vector<Point> _shore;
    std::vector<Point> _sea;
};

constexpr double SandWidth = 660;

void DrawSandAndSea(ScenePen& pen, const Shoreline& shoreline) {
    DrawMeadow(pen);
    // A stroke this wide reaches 660 to either side of the shoreline, and the water later covers
    // the half at sea.
    pen.Rod(shoreline.Edge(), Tint(Sand, 0.2), 2 * SandWidth, 0);
    for (int grain = 0; grain < 900; ++grain) {
        const Point at{pen.Between(0, PageWidth), pen.Between(0, PageHeight)};
        if (shoreline.Inland(at) < SandWidth - 20) {
            pen.Line(Svg(pen.Chance(0.3) ? "M{},{}q10,-6 22,0" : "M{},{}h1m9,5h1", at.x, at.y), 0.8,
                     Mix(Sand, Wood, 0.55));
        }
    }
    pen.Rod(shoreline.Edge(), Mix(Sand, Wood, 0.25), 110, 0);
    pen.Rod(shoreline.Edge(), White, 30, 0);
    const Colour water = pen.setting.Water();
    const auto inside = pen.Clipped(shoreline.Sea());
    pen.Fill(Oblong(Page), Mix(water, Blue, 0.3));
    pen.Rod(shoreline.Edge(), water, 620, 0);
    pen.Rod(shoreline.Edge(), Foam, 250, 0);
    // Strokes are centred on the shore, so the foam 250 wide reaches 125 out and this one 119,
    // which leaves a line of foam 6 wide.
    pen.Rod(shoreline.Edge(), Tint(water, 0.3), 238, 0);
    pen.Rod(shoreline.Edge(), White, 26, 0);
    for (int ripple = 0; ripple < 520; ++ripple) {
        pen.Line(Svg("M{},{}q8,7 16,0q8,7 16,0", pen.Between(0, PageWidth), pen.Between(0, PageHeight)), 0.7, Foam);
    }
}

/// A pier from the beach out along whichever axis of the ground leads best to sea. Gives its far end.
Point BuildPier(ScenePen& pen, Site& site, const Shoreline& shoreline) {
    constexpr double Length = 620;
    constexpr double Half = 84;
    const Point foot = GroundAt(
        BestPlace(pen, Page.Grown(-400), [&](Point place) { return -std::abs(shoreline.Inland(place) - 90); }));
    const Point heading =
        std::ranges::min(std::array{Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}, {},
                         [&](Point axis) { return shoreline.Inland(GroundPlane(foot + axis * Length)); });
    // The head stops 84 short of the full length, at 536, because the deck reaches 84 beyond it.
    const Point head = foot + heading * (Length - Half);
    Box deck = Around(foot, Half);
    deck.Include(Around(head, Half));

    for (double v = deck.bottom - 6; v > deck.top; v -= 124) {
        DrawPost(pen, deck.right - 6, v, -48, 0, Bark, 14);
    }
    for (double u = deck.left + 6; u < deck.right; u += 124) {
        DrawPost(pen, u, deck.bottom - 6, -48, 0, Bark, 14);
    }
    DrawBlock(pen, deck, -12, 0, Timber, Wood);
    for (double along = -Half; along < Length; along += 24) {
        const Point plank = foot + heading * along;
        // Swapping the coordinates gives a perpendicular only because the heading is an axis: (1,
        // 0) becomes (0, 84). Its sign does not matter, as the plank runs both ways.
        const Point across = Point{heading.y, heading.x} * Half;
        pen.Line(Polyline({plank - across, plank + across}).Transformed(GroundPlane), 0.45, Bark);
    }
    site.Force(Stall, head - heading * 30);
    site.Scatter({{StreetLamp, 1},
                  LobsterPot,
                  RopeCoil,
                  {Barrel, 0.75},
                  FishBox,
                  Bucket,
                  Gull,
                  {StreetLamp, 1},
                  Telescope,
                  Gull},
                 deck);
    site.Reserve(deck.Grown(60));
    return GroundPlane(head);
}

} // namespace

void DrawBeach(ScenePen& pen) {
    // Turning by the golden angle, no two pictures have the sea on quite the same side.
    const double bearing = Radians(160 + 137.5 * pen.Plan(100));
    const Shoreline shoreline(pen, {std::cos(bearing), std::sin(bearing)});

    SendSomethingOverhead(pen);

    Site site(pen);
    DrawSandAndSea(pen, shoreline);
    const Point pierHead = BuildPier(pen, site, shoreline);
    const Point lighthouse = BestPlace(pen, {140, 640, PageWidth - 140, PageHeight - 160}, [&](Point place) {
        // The lowest of the three terms counts. A spot 260 or more out at sea, with the point 200
        // above it at least 640 from the pier's head, reaches the cap of 260. One that is 100 out
        // scores at most 100.
        return std::min({-shoreline.Inland(place), Distance(place - Point{0, 200}, pierHead) - 380, 260.0});
    });
    site.Force(Afloat(Lighthouse), GroundAt(lighthouse));
    site.ReserveAlong({lighthouse + Point{0, 120}, lighthouse - Point{0, 420}}, 60);
    site.Sprinkle({Afloat(Trawler), Afloat(Sailboat), Afloat(Whale), Afloat(Dinghy), Afloat(Sailboat), Afloat(Skerry),
                   Afloat(Houseboat), Afloat(Dinghy)},
                  330, shoreline.Between(-PageHeight, -240));
    // `Inland` never goes below -PageHeight, so that bound means no limit out to sea. These
    // smaller things may come as near as 90 to the shore, where the big boats stop at 240.
    site.Sprinkle(
        {Afloat(SwimRing), Rowboat, Afloat(Buoy), Afloat(SwimRing), Afloat(Skerry), Afloat(Dinghy), Afloat(Duck)}, 175,
        shoreline.Between(-PageHeight, -90));

    // Huts go 550 to 610 from the water, still on the sand, which ends at 660.
    site.Sprinkle({BeachHut}, 60, shoreline.Between(SandWidth - 110, SandWidth - 50));
    site.Sprinkle({Cottage(104, 84, 1), Palm, Cottage(108, 84, 2, BakeryClutter), CafeTable, Palm, Stall}, 170,
                  shoreline.Between(SandWidth + 120, PageHeight));
    site.Sprinkle({Bush, Planter, Bicycle, Posy, Bench, DuneGrass, Posy}, 95, shoreline.Between(SandWidth, PageHeight));
    site.Sprinkle({SunbathingSpot, Sandcastle, Deckchair, Windbreak, SunbathingSpot, LifeguardChair, Surfboards,
                   Sandcastle, Palm, Deckchair, Dinghy, SunbathingSpot},
                  165, shoreline.Between(90, SandWidth - 150));
    site.Sprinkle({Crab, Starfish, Boulder, Scallop, Bucket, BeachBall, Gull, Basket, DuneGrass, LobsterPot}, 105,
                  shoreline.Between(30, SandWidth));
    site.Draw();
    // `Relight` changes only marks already drawn, so it has to follow `site.Draw()`.
    pen.Relight();
}

} // namespace bake::levels
