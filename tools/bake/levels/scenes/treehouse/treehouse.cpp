/*
 * Paints a whole tree house page from back to front. A grove of one to three trunks is planned
 * first, and the later steps ask Bole::XAt where a trunk stands at a given height, so that rooms,
 * decks and ground plants agree with the painted wood. After the forest, the trunks and the crown,
 * the floors are drawn from the top down: a room, knothole or loft in each trunk, and decks,
 * ladders and bridges in the gaps. Earth, burrows and the plants between the trunks come last.
 */
#include "bake/levels/layout/earth.h"
#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"
#include "bake/levels/scenes/treehouse/decks.h"

namespace bake::levels {

// Great trees that are lived in: rooms hollowed out of the trunks, and huts on decks joined by ladders and ropes.
namespace {

constexpr double Ground = PageHeight - 200;
constexpr double TierPitch = 470;
// Counts the floors above the ground, which is a further one: the five lie 1880, 1410, 940, 470
// and 0 above Ground.
constexpr int Tiers = 4;

// A trunk, given by its middle at the top of the page and at Ground. XAt adds a sway of up to 26
// either way, with `footX` as its phase so that trunks bend differently. The middle at Ground is
// therefore seldom `footX` itself, and callers should ask XAt.
struct Bole {
    double footX;
    double topX;
    double halfWidth;

    double XAt(double y) const { return std::lerp(topX, footX, y / Ground) + 26 * std::sin(y / 300 + footX); }

    bool IsHollow() const { return halfWidth > 170; }
};

// The trunks must be listed from left to right, because DrawTreehouse walks the gaps between them
// in that order. A positive lean tilts the top to the right: with no drift, bole(740, 350, 235)
// has its foot at 390 and its top at 1090. The widths are either 100 and less or 185 and more,
// well clear of the limit in IsHollow.
std::vector<Bole> PlanGrove(ScenePen& pen) {
    const auto bole = [&](double x, double lean, double halfWidth) {
        const double drift = pen.Between(-70, 70);
        return Bole{x + drift - lean, x + drift + lean, halfWidth};
    };
    switch (pen.Plan(9)) {
    case 0: return {bole(800, 0, 250)};
    case 1: return {bole(240, -40, 200), bole(1360, 40, 200)};
    case 2: return {bole(740, 350, 235)};
    case 3: return {bole(110, -20, 90), bole(810, 0, 190), bole(1490, 20, 90)};
    case 4: return {bole(300, 20, 260), bole(1220, -30, 100)};
    case 5: return {bole(280, 0, 90), bole(820, 30, 100), bole(1350, 0, 90)};
    case 6: return {bole(450, -230, 185), bole(1150, 230, 185)};
    case 7: return {bole(420, -60, 330)};
    default: return {bole(260, 130, 95), bole(1120, 170, 240)};
    }
}

void DrawForestBehind(ScenePen& pen) {
    DrawSky(pen, Ground);
    // The farther layer has more of the sky mixed in and goes first, so that the nearer one
    // overlaps it.
    for (const double haze : {0.72, 0.52}) {
        for (double x = pen.Between(0, 120); x < PageWidth; x += pen.Between(170, 280)) {
            pen.Fill(
                Tube({{x, Ground + 40}, {x + pen.Between(-30, 30), 1300}, {x + pen.Between(-50, 50), 200}}, 38, 20),
                pen.setting.Hazed(Shade(Bark), haze));
            for (double y = pen.Between(200, 500); y < Ground; y += pen.Between(240, 420)) {
                pen.Fill(pen.Puff(x + pen.Between(-70, 70), y, pen.Between(110, 160), pen.Between(60, 90), 12),
                         pen.setting.Hazed(pen.Pick(pen.setting.Crowns()), haze));
            }
        }
    }
    DrawThicket(pen, {0, Ground - 220, PageWidth, Ground});
    pen.CatchLight();
}

void DrawTrunk(ScenePen& pen, const Bole& trunk, Colour bark) {
    std::vector<Point> spine;
    // The last point may lie up to 280 below the top of the page; DrawCrown later covers that band
    // with leaves, in rows from 10 to 322.
    for (double y = Ground + 60; y > 0; y -= 280) {
        spine.emplace_back(trunk.XAt(y), y);
    }
    std::vector<Outline> wood{Tube(spine, trunk.halfWidth * 1.08, trunk.halfWidth * 0.82)};
    for (const int side : {-1, 1}) {
        wood.push_back(Tube({{trunk.XAt(Ground) + side * trunk.halfWidth * 0.5, Ground - 200},
                             {trunk.XAt(Ground) + side * (trunk.halfWidth + 10), Ground - 30},
                             {trunk.XAt(Ground) + side * (trunk.halfWidth + 140), Ground + 30}},
                            trunk.halfWidth * 0.45, 24));
    }
    pen.Silhouette(wood, bark, 1.2);
    // Grain starts up to a full `halfWidth` from the middle and runs on downwards, so without the
    // clip it would stray outside the wood.
    const auto inside = pen.Clipped(Union(wood));
    Outline grain;
    for (int line = 0; line < trunk.halfWidth; ++line) {
        const double y = pen.Between(200, Ground);
        grain += Svg("M{},{}q{},40 0,{}", trunk.XAt(y) + pen.Between(-1, 1) * trunk.halfWidth, y, pen.Between(-12, 12),
                     pen.Between(60, 120));
    }
    pen.Line(grain, 0.7, Shade(bark, 0.28));
}

void DrawHollow(ScenePen& pen, const Bole& trunk, double floor) {
    const double x = trunk.XAt(floor - 170);
    if (!trunk.IsHollow()) {
        pen.Ellipse(x, floor - 190, 58, 70, Wood);
        pen.Ellipse(x, floor - 188, 47, 58, Gloom, 0.8);
        pen.Offer("knothole", {x, floor - 134}, OverEdge, {.standIn = pen.Pick({Owl, Lantern, Bird})});
        pen.clutter = {Mushroom, Snail, Lantern, Jar, PottedPlant};
        pen.Put(Shelf, trunk.XAt(floor), floor + 10);
        DrawVine(pen, trunk.XAt(floor - 350) + 50 * pen.Side(), floor - 420, 11);
        return;
    }
    // The opening is 350 high and the floors are 470 apart, which leaves 120 of bark between two
    // rooms. A `halfWidth` of 250 makes it 420 wide.
    const double half = trunk.halfWidth * 0.84;
    const Outline opening = Oblong(x - half, floor - 350, 2 * half, 350, 70);
    pen.Rod(opening, Wood, 20);
    DrawRoom(pen, pen.Deal(LivingRooms()), opening);
}

void DrawLoft(ScenePen& pen, const Bole& trunk, double y) {
    const double x = trunk.XAt(y);
    const int windows = std::max(1, static_cast<int>(trunk.halfWidth / 80));
    const Colour shutters = pen.AnyBold();
    for (int window = 0; window < windows; ++window) {
        // Centres the row on the trunk. The division by 2.0 keeps the halves: two windows stand at
        // -62 and 62, three at -124, 0 and 124.
        DrawHouseWindow(pen, x + (window - (windows - 1) / 2.0) * 124, y - 70, shutters);
    }
    pen.clutter = GardenClutter;
    pen.Put(trunk.IsHollow() ? Shelf : ShortShelf, x + pen.Between(-0.3, 0.3) * trunk.halfWidth, y + 56);
    for (const int side : {-1, 1}) {
        DrawVine(pen, x + side * trunk.halfWidth * 0.76, y - 170, pen.Roll(12, 20));
    }
}

/// Fills the open air between two trunks, or between a trunk and the edge of the page.
void DrawSpan(ScenePen& pen, double left, double right, double y, Colour bark) {
    constexpr double WidestDeck = 600;
    const double width = right - left;
    // This also ends the work for a negative width, which comes about where trunks lean together
    // and overlap.
    if (width < 130) {
        return;
    }
    const double ladder = left + width * pen.Pick({0.12, 0.88});
    // The foot goes 50 beyond the nominal floor below, as spans are hung at uneven heights. Lower
    // floors are drawn later and so cover it.
    DrawLadder(pen, {ladder, y + TierPitch + 50}, {ladder, y});
    if (width < WidestDeck || ((left < 0 || right > PageWidth) && width < WidestDeck + 200)) {
        // A single deck grows from a trunk towards the open side. A `left` below zero is the edge
        // of the page and has no trunk, so there the deck is rooted on the right.
        left > 0 ? DrawDeck(pen, left, right - 20, y, bark) : DrawDeck(pen, right, left + 20, y, bark);
        return;
    }
    const double first = left + width * pen.Between(0.3, 0.42);
    // Leaves the right-hand deck at least 200. In the narrowest span, 600 wide, `first` is at most
    // 252 in, so the bridge still gets 148.
    const double second = std::min(first + pen.Between(200, 260), right - 200);
    DrawRopeBridge(pen, first, second, y + 4);
    DrawDeck(pen, left, first, y, bark);
    DrawDeck(pen, right, second, y, bark);
}

const Prop Nest(70, 44, [](ScenePen& pen) {
    for (const int side : {-1, 1}) {
        pen.Put(Bird, 13 * side, -14, 0.9, -side);
    }
    pen.Shape("M-34,-22H34Q30,0 0,0T-34,-22Z", Wood);
    pen.Line("M-26,-15h30M-4,-8h24M10,-16h14", 0.5);
});

void DrawCrown(ScenePen& pen) {
    for (double y = 10; y < 400; y += 78) {
        for (double x = pen.Between(-60, 40); x < PageWidth + 80; x += pen.Between(125, 170)) {
            // Only the lowest row, at 322, has gaps, which makes the underside of the crown
            // ragged.
            if (y > 300 && pen.Chance(0.3)) {
                continue;
            }
            pen.Offer("crown", {x, y - 34}, Upright, {.slide = 50, .sink = 20});
            if (pen.Chance(0.25)) {
                pen.Put(pen.Deal({Owl, Nest, Bird, Birdhouse, Butterfly}), x, y - 44);
            }
            DrawFoliage(pen, x, y + pen.Between(-10, 10), pen.Between(84, 104), pen.Between(52, 62),
                        pen.Deal(pen.setting.Crowns()));
        }
    }
    for (double x = -40; x < PageWidth; x += 420) {
        DrawGarland(pen, {x, pen.Between(190, 250)}, {x + 420, pen.Between(190, 250)}, 40, Garland::Lanterns);
    }
}

} // namespace

void DrawTreehouse(ScenePen& pen) {
    const std::vector<Bole> grove = PlanGrove(pen);
    const Colour bark = pen.Pick({Bark, Mix(Bark, Plum, 0.2), Mix(Bark, Stone, 0.3)});
    // Has to stay alive to the end of the function, as all the drawing below goes through it. The
    // grove is planned without regard to it.
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    DrawForestBehind(pen);
    for (const Bole& trunk : grove) {
        DrawTrunk(pen, trunk, bark);
    }
    DrawCrown(pen);
    for (int tier = 0; tier < Tiers + 1; ++tier) {
        const double y = Ground - (Tiers - tier) * TierPitch;
        // `left` is the right side of the last trunk passed, starting just off the page. Each
        // trunk closes the gap before it, and the call after the loop fills the one up to the
        // right edge. The factor 0.9 lets decks start a little inside the trunk's half width.
        double left = -30;
        for (const Bole& trunk : grove) {
            if (tier < Tiers) {
                DrawSpan(pen, left, trunk.XAt(y) - trunk.halfWidth * 0.9, y + pen.Between(-40, 70), bark);
            }
            tier > 0 ? DrawHollow(pen, trunk, y - 14) : DrawLoft(pen, trunk, y);
            left = trunk.XAt(y) + trunk.halfWidth * 0.9;
        }
        if (tier < Tiers) {
            DrawSpan(pen, left, PageWidth + 30, y + pen.Between(-40, 70), bark);
        }
    }
    DrawEarth(pen, Ground);
    DrawBurrows(pen, {0, Ground + 40, PageWidth, PageHeight - 10});
    double left = 0;
    for (const Bole& trunk : grove) {
        LineUp(pen, left, trunk.XAt(Ground) - trunk.halfWidth, Ground + 4,
               {Toadstools, Fern, Stump, Logs, Bush, Campfire, Signpost}, 0);
        left = trunk.XAt(Ground) + trunk.halfWidth;
    }
    LineUp(pen, left, PageWidth, Ground + 4, {Toadstools, Fern, Boulder, Bush, Hedgehog, Bicycle, Beehive}, 0);
}

} // namespace bake::levels
