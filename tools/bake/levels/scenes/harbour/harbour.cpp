/*
 * Paints a harbour page from back to front. DrawHarbour asks PlanHarbour for a list of berths,
 * each with a draw function and a waterline, then paints sky, hills and the berths in list order,
 * with a wave after each. A wave fills the page from its line down and so hides the feet of what
 * was drawn before it, which is why the list must run from the smallest y to the largest. The plan
 * stacks whole reaches below the horizon and scales them so that the last waterline falls where
 * the foreground needs it.
 */
#include "bake/levels/layout/facades.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"
#include "bake/levels/scenes/harbour/jetty_props.h"
#include "bake/levels/scenes/harbour/seabed.h"
#include "bake/levels/scenes/harbour/ships.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A harbour seen from the water: wave behind wave, with quays, jetties and ships riding between them.
namespace {

/// Something that stands in the sea between two ends, with its waterline at `y`.
struct Berth {
    // The ends only place what is drawn; the wave that follows spans the page whatever they are.
    void (*draw)(ScenePen& pen, double left, double right, double y);
    double y;
    double left = -40;
    double right = PageWidth + 40;
};

const Props Cargo{Barrel, CargoBox, LobsterPot, FishBox, RopeCoil, Sack, Crate, Anchor, Basket, Bucket, StreetLamp};

// Works forward from the house fronts to the quay wall, which runs 30 below y so that the next
// wave covers its foot. Where the right end lies inside the page, the houses stop 150 short of it
// and the quay runs on past them.
void Village(ScenePen& pen, double left, double right, double y) {
    constexpr double Wall = 96;
    const double inset = right < PageWidth ? 150 : 0;
    // The cast rounds down, so that houses average at least 250 wide, and max keeps a short
    // stretch from asking for none. From -40 to 1000 the inset leaves 890, and 890 / 250 gives 3.
    const std::vector<double> walls =
        Divide(pen, left, right - inset, std::max(1, static_cast<int>((right - inset - left) / 250)));
    for (std::size_t house = 0; house + 1 < walls.size(); ++house) {
        DrawFacade(pen, {walls[house], y - pen.Between(520, 600), walls[house + 1], y - Wall - 50},
                   pen.Deal({Rooftop::Gable, Rooftop::Mansard, Rooftop::Stepped, Rooftop::Dome}));
    }
    DrawStreetFront(pen, left, right - inset * 0.6, y - Wall - 40, 1);
    pen.Rect(left, y - Wall - 42, right - left, 44, Tint(Stone), 0);
    LineUp(pen, left, right, y - Wall - 2, Cargo, 40, 0.85);
    const Box quay{left, y - Wall, right, y + 30};
    pen.Shape(Oblong(quay), Shade(Stone, 0.1));
    DrawBricks(pen, quay, Shade(Stone, 0.1), 0.7);
    for (double x = left + pen.Between(60, 200); x < right - 40; x += pen.Between(180, 300)) {
        pen.Chance(0.6) ? pen.Put(LifeRing, x, y - 26, 0.9) : DrawLadder(pen, {x, y + 20}, {x, y - Wall}, Slate);
    }
}

void Jetty(ScenePen& pen, double left, double right, double y) {
    constexpr double Deck = 84;
    for (double x = left + 30; x < right; x += 130) {
        // The last post has no neighbour to brace against. Braces come before the posts, which
        // cover their ends.
        if (x + 130 < right) {
            pen.Rod(Svg("M{0},{1}l130,70M{0},{2}l130,-70", x, y - Deck + 10, y - 4), Shade(Bark, 0.15), 6, 0.7);
        }
        pen.Rect(x - 11, y - Deck, 22, Deck + 30, Bark, 3);
    }
    // The buildings stand 4 units below the top of the boards, so the boards must be drawn after
    // them to hide their feet, and the cargo after the boards to stand on them.
    LineUp(pen, left, right, y - Deck - 14, {NetLoft, FishStall, NetRack, Crane, NetLoft, CargoBox, StreetLamp}, 6);
    DrawBoards(pen, {left, y - Deck - 18, right, y - Deck + 14}, Wood, 26);
    pen.Line(Oblong(left, y - Deck - 18, right - left, 32), 1);
    LineUp(pen, left, right, y - Deck + 6, Cargo, 90, 0.8);
    pen.Offer("jetty edge", {(left + right) / 2, y - Deck + 6}, {Pose::Drape}, {.slide = (right - left) * 0.4});
}

void Moorings(ScenePen& pen, double left, double right, double y) {
    // A braced list is evaluated from left to right, so the random deals keep a fixed order.
    const Props wanted{
        pen.Deal({Trawler, Houseboat}),       Sailboat, Dinghy, pen.Deal({Whale, Trawler, Houseboat, Skerry}),
        pen.Deal({Skerry, Dinghy, Sailboat}), Buoy,     Dinghy, Buoy};
    for (const auto& [boat, x] : Pack(pen, left, right, wanted, 14)) {
        // Boats are only ever lifted from the waterline: lowering one would let the next wave
        // cover more of its hull.
        pen.Put(boat, x, y - pen.Between(0, 26));
    }
}

void SmallCraft(ScenePen& pen, double left, double right, double y) {
    for (const auto& [boat, x] :
         Pack(pen, left, right, {Dinghy, Skerry, Buoy, Dinghy, Gull, Dinghy, Skerry, Buoy}, 44)) {
        pen.Put(boat, x, y - pen.Between(0, 26));
    }
}

void Beacon(ScenePen& pen, double left, double right, double y) {
    pen.Put(Lighthouse, (left + right) / 2, y - 10);
    for (const int side : {-1, 1}) {
        pen.Put(Skerry, (left + right) / 2 + 130 * side, y + 4, 0.9);
    }
}

void TallShip(ScenePen& pen, double left, double right, double y) {
    pen.Put(Galleon, (left + right) / 2, y);
}

void Ferry(ScenePen& pen, double left, double right, double y) {
    pen.Put(Steamer, (left + right) / 2, y);
}

struct HarbourPlan {
    double horizon;
    std::vector<Berth> berths; ///< From the back.
    // The y of the cut surface, empty for the other two foregrounds.
    std::optional<double> seabed;
};

/// A stretch of the harbour. Its berths give their waterlines as distances below its top, and the last ends it.
using Reach = std::vector<Berth>;

// The waterlines in a reach must not decrease, since PlanHarbour takes the last one as the depth
// of the whole. A berth given no ends keeps the defaults, which run 40 past the page on both
// sides.
Reach FarShore(ScenePen& pen) {
    const double split = pen.Between(900, 1150);
    switch (pen.Plan(3)) {
    case 0: return {{Village, 330}};
    case 1: return {{Moorings, 70, 0, split}, {Beacon, 180, split, split + 400}};
    default:
        return {{SmallCraft, 90, split},
                {Village, 300, -40, split},
                {Beacon, 520, split + 40, split + 420},
                {Moorings, 550, 0, split}};
    }
}

// Shifting both ends by the same amount moves the ship's centre, because TallShip and Ferry draw
// at the midpoint: a shift of 100 puts it 100 right of the middle of the page.
Reach BigShip(ScenePen& pen) {
    const double shift = pen.Between(-260, 260);
    if (pen.Plan(2) == 0) {
        return {{Moorings, 240}, {SmallCraft, 420}, {Moorings, 680}, {TallShip, 960, shift, PageWidth + shift}};
    }
    return {{SmallCraft, 190}, {SmallCraft, 400}, {Moorings, 600}, {Ferry, 780, shift, PageWidth + shift}};
}

Reach Landing(ScenePen& pen) {
    const double split = pen.Between(650, 950);
    return pen.Deal<Reach>({{{Jetty, 330}},
                            {{Jetty, 330, split}, {Moorings, 340, 0, split}},
                            {{SmallCraft, 170, split},
                             {Jetty, 470, split - 40},
                             {Village, 700, -40, split},
                             {Moorings, 760, split + 20}}});
}

enum class Foreground { Seabed, Village, OpenWater };

// Plan(18) / 6 gives three runs of six, enough for each pairing of three far shores with two
// ships, and Plan(2) varies the foreground within a run. With 7 and 1, 7 / 6 + 1 gives 2, which is
// OpenWater.
HarbourPlan PlanHarbour(ScenePen& pen) {
    // With the far shore and the ship, this makes eighteen harbours before one comes again.
    const auto foreground = static_cast<Foreground>((pen.Plan(18) / 6 + pen.Plan(2)) % 3);
    HarbourPlan plan{.horizon = 520};
    // The y that the last waterline of the stacked reaches must meet, leaving room below it for
    // the foreground.
    const double end = foreground == Foreground::Seabed    ? PageHeight - pen.Between(340, 800)
                       : foreground == Foreground::Village ? PageHeight - 720
                                                           : PageHeight - 50;

    std::vector<Reach> reaches{BigShip(pen)};
    const Reach shore = FarShore(pen);
    // The shore and the ship are in every harbour, so their depths count before any optional reach
    // is tried.
    double depth = shore.back().y + reaches.front().back().y;
    for (const Reach& reach : {Landing(pen), Reach{{Moorings, 260}}, Landing(pen), Reach{{SmallCraft, 170}}}) {
        // A reach may overrun the end by just under 120, which the scaling below takes up. One
        // that doesn't fit is passed over without ending the loop, so a shallower one may still
        // get in.
        if (plan.horizon + depth + reach.back().y < end + 120) {
            reaches.push_back(reach);
            depth += reach.back().y;
        }
    }
    // The shore is left out of the shuffle and put in front afterwards, so that it stays next to
    // the horizon.
    reaches = pen.Shuffled(reaches);
    reaches.insert(reaches.begin(), shore);

    // Closes or opens the gaps to fit, while the drawings keep their size. With a depth of 1440
    // and an end at 1888, stretch is 1368 / 1440 = 0.95, and a first berth at 330 lands at 520 +
    // 313.5 = 833.5.
    const double stretch = (end - plan.horizon) / depth;
    double top = plan.horizon;
    for (const Reach& reach : reaches) {
        // Taken by value, because its y changes from a distance within the reach to a place on the
        // page.
        for (Berth berth : reach) {
            berth.y = top + berth.y * stretch;
            plan.berths.push_back(berth);
        }
        // The next reach starts at the waterline where this one ended.
        top = plan.berths.back().y;
    }
    if (foreground == Foreground::Seabed) {
        // Leaves a strip of the last wave showing above the cut.
        plan.seabed = end + 44;
    } else if (foreground == Foreground::Village) {
        // Its house boxes rise to PageHeight - 610 at most, 110 below the last waterline at
        // PageHeight - 720, so open water stays visible behind the roofs.
        plan.berths.push_back({Village, PageHeight - 10});
    }
    return plan;
}

// Nearer waves, with a larger y, take more teal, up to an even mix at the foot of the page. The
// outline overshoots both sides and the foot, which keeps its other edges out of sight.
void DrawWave(ScenePen& pen, double y) {
    const Colour water = Tint(Mix(pen.setting.Water(), Teal, y / PageHeight * 0.5), pen.Between(0, 0.1));
    const Outline wave = Scalloped(Svg("M-100,{0}V{1}H{2}V{0}", y, PageHeight + 20, PageWidth + pen.Between(20, 100)),
                                   {-100, y}, 22, 11);
    pen.Shape(wave, water, 1.2, Foam);
    for (int ripple = 0; ripple < 34; ++ripple) {
        pen.Line(Svg("M{},{}q8,7 16,0q8,7 16,0", pen.Between(0, PageWidth), y + pen.Between(30, 330)), 0.7, Foam);
    }
}

} // namespace

void DrawHarbour(ScenePen& pen) {
    const HarbourPlan plan = PlanHarbour(pen);
    SendSomethingOverhead(pen);
    // Must stay alive to the end of the function, since it turns everything drawn from here on.
    // What goes overhead is sent before it and isn't turned.
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    DrawSky(pen, plan.horizon);
    DrawFarHills(pen, plan.horizon - 250);
    DrawWave(pen, plan.horizon);
    for (const Berth& berth : plan.berths) {
        berth.draw(pen, berth.left, berth.right, berth.y);
        DrawWave(pen, berth.y);
    }
    if (plan.seabed) {
        DrawSeabed(pen, *plan.seabed);
    }
}

} // namespace bake::levels
