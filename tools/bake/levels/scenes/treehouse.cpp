/*
 * Paints a forest of inhabited trees, mostly from back to front, so the order of calls decides
 * what covers what. PlanGrove sets the trunks, and whatever touches a trunk later asks its Bole
 * for the centre line at that height. After the backdrop, trunks and crown, DrawTreehouse goes
 * down tier by tier, putting lofts or hollows on the trunks and decks in the gaps between them.
 * Earth, burrows and a row of ground plants finish the picture. The Offer calls along the way name
 * spots, and where they sit in the order matters just as it does for drawing.
 */
#include "bake/levels/layout/earth.h"
#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// Great trees that are lived in: rooms hollowed out of the trunks, and huts on decks joined by ladders and ropes.
namespace {

// The height of the forest floor on the page. Values of y grow downwards, so heights above it are
// subtracted.
constexpr double Ground = PageHeight - 200;
constexpr double TierPitch = 470;
constexpr int Tiers = 4;

// One trunk, given by its centre at the foot and at the top of the page and by half its width.
struct Bole {
    double footX;
    double topX;
    double halfWidth;

    // Gives topX at y = 0 and footX at Ground, plus a sway of up to 26 either way. Using footX as
    // the phase keeps two trunks from swaying alike. Past Ground the line simply carries on, which
    // DrawTrunk needs for the part below the floor.
    double XAt(double y) const { return std::lerp(topX, footX, y / Ground) + 26 * std::sin(y / 300 + footX); }

    // Trunks wide enough for a room: 185 is, 100 is not.
    bool IsHollow() const { return halfWidth > 170; }
};

// The trunks must be listed from left to right, because DrawTreehouse walks them in this order and
// treats what lies between neighbours as open air.
std::vector<Bole> PlanGrove(ScenePen& pen) {
    const auto bole = [&](double x, double lean, double halfWidth) {
        // One drift moves foot and top together and keeps the slope. With no drift, a centre of
        // 740 and a lean of 350 put the foot at 390 and the top at 1090.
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
    // The hazier row is painted first, so the nearer, clearer one overlaps it.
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
    // Starts 60 below the floor, where the earth will cover the end. The last point may lie up to
    // 280 below the top of the page, but the crown is drawn over that part.
    for (double y = Ground + 60; y > 0; y -= 280) {
        spine.emplace_back(trunk.XAt(y), y);
    }
    std::vector<Outline> wood{Tube(spine, trunk.halfWidth * 1.08, trunk.halfWidth * 0.82)};
    // Two roots, one to a side, that leave the trunk 200 above the floor and spread 140 beyond its
    // half width.
    for (const int side : {-1, 1}) {
        wood.push_back(Tube({{trunk.XAt(Ground) + side * trunk.halfWidth * 0.5, Ground - 200},
                             {trunk.XAt(Ground) + side * (trunk.halfWidth + 10), Ground - 30},
                             {trunk.XAt(Ground) + side * (trunk.halfWidth + 140), Ground + 30}},
                            trunk.halfWidth * 0.45, 24));
    }
    pen.Silhouette(wood, bark, 1.2);
    // Grain lines start anywhere across the half width and wander sideways, so they are clipped to
    // the trunk and its roots.
    const auto inside = pen.Clipped(Union(wood));
    Outline grain;
    // One line per unit of half width, so broad and slim trunks get grain of similar density.
    for (int line = 0; line < trunk.halfWidth; ++line) {
        const double y = pen.Between(200, Ground);
        grain += Svg("M{},{}q{},40 0,{}", trunk.XAt(y) + pen.Between(-1, 1) * trunk.halfWidth, y, pen.Between(-12, 12),
                     pen.Between(60, 120));
    }
    pen.Line(grain, 0.7, Shade(bark, 0.28));
}

void DrawHollow(ScenePen& pen, const Bole& trunk, double floor) {
    // The centre is taken 170 above the floor, about the middle of the room's height, so that on a
    // leaning trunk the opening sits evenly in the wood.
    const double x = trunk.XAt(floor - 170);
    // Slim trunks get a knothole with a shelf and a vine instead of a room.
    if (!trunk.IsHollow()) {
        pen.Ellipse(x, floor - 190, 58, 70, Wood);
        pen.Ellipse(x, floor - 188, 47, 58, Gloom, 0.8);
        pen.Offer("knothole", {x, floor - 134}, OverEdge, {.standIn = pen.Pick({Owl, Lantern, Bird})});
        pen.clutter = {Mushroom, Snail, Lantern, Jar, PottedPlant};
        pen.Put(Shelf, trunk.XAt(floor), floor + 10);
        DrawVine(pen, trunk.XAt(floor - 350) + 50 * pen.Side(), floor - 420, 11);
        return;
    }
    // The room fills 84 percent of the width: a half width of 200 gives an opening of 336. Its
    // height of 350 leaves 120 of wood before the floor of the tier above.
    const double half = trunk.halfWidth * 0.84;
    const Outline opening = Oblong(x - half, floor - 350, 2 * half, 350, 70);
    pen.Rod(opening, Wood, 20);
    DrawRoom(pen, pen.Deal(LivingRooms()), opening);
}

void DrawLoft(ScenePen& pen, const Bole& trunk, double y) {
    const double x = trunk.XAt(y);
    // A half width of 90 gives one window, 200 two, 250 three and 330 four.
    const int windows = std::max(1, static_cast<int>(trunk.halfWidth / 80));
    const Colour shutters = pen.AnyBold();
    for (int window = 0; window < windows; ++window) {
        // Centres the windows on the trunk: three stand at -124, 0 and 124, two at -62 and 62.
        // Dividing by 2.0 keeps the half step that an even number needs.
        DrawHouseWindow(pen, x + (window - (windows - 1) / 2.0) * 124, y - 70, shutters);
    }
    pen.clutter = GardenClutter;
    pen.Put(trunk.IsHollow() ? Shelf : ShortShelf, x + pen.Between(-0.3, 0.3) * trunk.halfWidth, y + 56);
    for (const int side : {-1, 1}) {
        DrawVine(pen, x + side * trunk.halfWidth * 0.76, y - 170, pen.Roll(12, 20));
    }
}

// Drawn around the middle of its base, with negative y going up. The roof colour is passed on to
// the door and the window so that they match.
const Prop Hut(230, 270, [](ScenePen& pen) {
    const Colour boards =
        pen.Deal({Tint(Teal, 0.2), Tint(Clay, 0.25), Tint(Gold, 0.2), Tint(Blue, 0.2), Wood, Tint(Plum, 0.3)});
    const Colour roof = pen.Deal({Clay, Pine, Plum, Blue, Copper});
    DrawBoards(pen, {-100, -140, 100, 0}, boards, 25);
    pen.Line(Oblong(-100, -140, 200, 140), 1);
    DrawDoor(pen, -56, 0, roof);
    DrawHouseWindow(pen, 38, -36, roof);
    // The chimney and the spot behind the roof come before the shingles, which hide their lower
    // parts. The ridge is at -232, so 30 of the chimney shows above it.
    pen.Rod("M56,-190V-262", Stone, 18);
    pen.Offer("behind roof", {-20, -214}, Upright, {.slide = 20, .sink = 16});
    DrawShingles(pen, "M-126,-130L-78,-232H78L126,-130Z", roof);
    pen.Put(RoundWindow, 0, -148, 0.7);
    pen.Offer("ridge", {-16, -233}, Perched, {.standIn = Bird});
});

const Prop RoundHut(200, 290, [](ScenePen& pen) {
    const Colour roof = pen.Deal({Gold, Clay, Teal});
    pen.Shape("M-78,0Q-104,-80 -76,-150H76Q104,-80 78,0Z", Sand);
    pen.Line("M-88,-40H88M-90,-112H90", 0.5);
    DrawHouseWindow(pen, 0, -40, roof);
    // Put before the roof, whose peak at -270 covers the foot of the flag at -262.
    pen.Put(Flag, 0, -262, 0.6);
    DrawShingles(pen, "M-116,-134Q-40,-180 0,-270Q40,-180 116,-134Q0,-112 -116,-134Z", roof);
});

const Prop Birdhouse(60, 150, [](ScenePen& pen) {
    pen.Rod("M0,0V-84", Bark, 5, 0.8);
    pen.Shape("M-22,-80V-120L0,-142 22,-120V-80Z", pen.AnyAccent());
    pen.Circle(0, -108, 8, Gloom, 0.7);
    pen.Rod("M-29,-116L0,-146 29,-116", Clay, 5, 0.8);
});

void DrawSwing(ScenePen& pen, double x, double y) {
    // Moves the origin to the point the swing hangs from, so `drop` is measured straight down from
    // there.
    const auto placed = pen.At(x, y);
    const double drop = pen.Between(120, 170);
    if (pen.Chance(0.5)) {
        // The rope falls to drop - 92 and then splits in two, ending 30 above the basket's base. A
        // drop of 150 gives a single rope of 58, forks down to 120 and a basket at 150.
        pen.Line(Svg("M0,0v{}l-38,62m38,-62l38,62", drop - 92), 0.8);
        pen.Put(Basket, 0, drop);
        return;
    }
    pen.Rod(Svg("M-48,0V{0}M48,0V{0}", drop), Sand, 2, 0.5);
    pen.Offer("swing", {0, drop}, Seated, {.standIn = pen.Pick({Bird, PottedPlant, Lantern})});
    pen.Rect(-56, drop, 112, 10, Wood, 4);
}

void DrawRopeBridge(ScenePen& pen, double left, double right, double y) {
    const auto along = [&](double share) {
        // The parabola is zero at both ends and deepest in the middle, where it hangs 130 / 4 =
        // 32.5 below the ends.
        return Point{std::lerp(left, right, share), y + 130 * share * (1 - share)};
    };
    pen.Offer("rope bridge", along(0.5), Roaming, {.slide = 16});
    // The count is of steps, and one more plank is drawn to close the far end: a length of 260
    // gives 10 steps and 11 planks. DrawSpan leaves at least 148 between the ends, so this is 5 or
    // more and the division below has no zero to meet.
    const int planks = static_cast<int>((right - left) / 26);
    std::vector<Point> rail;
    for (int plank = 0; plank < planks + 1; ++plank) {
        const Point at = along(static_cast<double>(plank) / planks);
        pen.Rect(at.x - 12, at.y, 24, 13, Tint(Wood, pen.Between(0, 0.25)), 3, 0.8);
        // Every other plank carries a post, while the rail runs through the post height above each
        // plank.
        if (plank % 2 == 0) {
            pen.Line(Polyline({at, at + Point{0, -52}}), 0.6);
        }
        rail.push_back(at + Point{0, -52});
    }
    pen.Rod(Polyline(rail), Sand, 3, 0.6);
}

void DrawLeafyShoot(ScenePen& pen, Point root, Colour bark) {
    const auto placed = pen.At(root, pen.Between(0.9, 1.15), 0, pen.Side());
    const Colour leaves = pen.Deal(pen.setting.Crowns());
    pen.Silhouette({Tube({{0, 0}, {16, -110}, {-10, -240}}, 13, 7), Tube({{12, -90}, {50, -130}, {70, -190}}, 8, 5)},
                   bark);
    DrawFoliage(pen, -14, -258, 88, 60, Tint(leaves, 0.1));
    // Sits between the foliage calls, with one clump drawn before it and two after, so the leaves
    // close in front of this spot.
    pen.Offer("leaves", {10, -212}, Seated, {.slide = 34, .sink = 12});
    DrawFoliage(pen, 58, -192, 60, 38, leaves);
    DrawFoliage(pen, -50, -200, 54, 32, leaves);
}

void DrawBough(ScenePen& pen, double rootX, double tipX, double y, Colour bark) {
    const Outline bough = Tube({{rootX, y + 130}, {std::lerp(rootX, tipX, 0.45), y + 52}, {tipX, y + 26}}, 34, 13);
    { // No line is drawn where it grows out of the trunk.
        // The clip starts at the root and reaches one page width towards the tip, whichever way
        // the bough grows.
        const auto inside = pen.Clipped(Oblong(tipX > rootX ? rootX : rootX - PageWidth, y, PageWidth, 200));
        pen.Line(bough, 2);
    }
    // The clip has ended with its block, so the fill also covers the part inside the trunk. It
    // hides the inner half of the outline as well.
    pen.Fill(bough, bark);
}

/// A deck on a bough that grows from `rootX` and ends at `tipX`.
void DrawDeck(ScenePen& pen, double rootX, double tipX, double y, Colour bark) {
    // A deck may grow leftwards, so its edges are sorted here. Measures along the bough still run
    // from root to tip, which keeps the shoots and the swing towards the outer end on either side.
    const double left = std::min(rootX, tipX);
    const double right = std::max(rootX, tipX);
    DrawLeafyShoot(pen, {std::lerp(rootX, tipX, 0.8), y + 30}, bark);
    if (right - left > 330) {
        DrawLeafyShoot(pen, {std::lerp(rootX, tipX, 0.3), y + 60}, bark);
    }
    DrawBough(pen, rootX, tipX, y, bark);
    DrawRailing(pen, left, right, y - 6, Tint(Wood, 0.3));
    const Props wanted{pen.Deal({Hut, Hut, RoundHut, Hut, RoundHut, PlayTent}),
                       pen.Deal({Telescope, TeaTable, PottingBench, Armchair, Easel, Logs}),
                       pen.Deal({Barrel, BigPlant, Birdhouse, Beehive, Planter}),
                       Basket,
                       pen.Deal({Crate, Stool, PottedTree, Carton}),
                       Lantern,
                       Bouquet};
    pen.clutter = ParlourClutter;
    // The range is cut to the page, as decks at the sides may run past its edge and their
    // furniture would be lost there.
    for (const auto& [prop, x] : Pack(pen, std::max(left, 0.0), std::min(right, PageWidth), wanted, 0)) {
        pen.Stand(prop, x, y - 2);
    }
    // Drawn after the furniture, so the front of the deck covers the feet, which stand 2 above its
    // top.
    DrawBoards(pen, {left - 8, y, right + 8, y + 22}, Wood);
    pen.Line(Oblong(left - 8, y, right - left + 16, 22), 1);
    pen.Offer("deck edge", {(left + right) / 2, y + 1}, {Pose::Drape}, {.slide = (right - left) / 2 - 60});
    DrawGarland(pen, {left, y + 20}, {right, y + 20}, 18,
                pen.Deal({Garland::Lanterns, Garland::Pennants, Garland::Bulbs, Garland::Washing}));
    if (pen.Chance(0.6)) {
        DrawSwing(pen, std::lerp(rootX, tipX, 0.78), y + 30);
    }
    DrawVine(pen, tipX, y + 20, pen.Roll(6, 12));
}

/// Fills the open air between two trunks, or between a trunk and the edge of the page.
void DrawSpan(ScenePen& pen, double left, double right, double y, Colour bark) {
    constexpr double WidestDeck = 600;
    const double width = right - left;
    // Also catches a negative width, which arises where two leaning trunks overlap at this height.
    if (width < 130) {
        return;
    }
    // Near one end of the gap, and drawn first so that the deck passes in front. It reaches 50
    // further than the distance between tiers.
    const double ladder = left + width * pen.Pick({0.12, 0.88});
    DrawLadder(pen, {ladder, y + TierPitch + 50}, {ladder, y});
    // A single deck spans gaps under 600, or under 800 at the side of the page, where a span
    // starts 30 outside it.
    if (width < WidestDeck || ((left < 0 || right > PageWidth) && width < WidestDeck + 200)) {
        // A positive `left` is taken as a trunk to grow from; otherwise the deck grows from the
        // right. The tip stops 20 short of the far end.
        left > 0 ? DrawDeck(pen, left, right - 20, y, bark) : DrawDeck(pen, right, left + 20, y, bark);
        return;
    }
    const double first = left + width * pen.Between(0.3, 0.42);
    // Keeps the right deck at least 200 long. In a gap of 600 with `first` at 252, the sum would
    // be 452 or more, so 400 is used.
    const double second = std::min(first + pen.Between(200, 260), right - 200);
    // The bridge goes first so that the decks on both sides cover its ends.
    DrawRopeBridge(pen, first, second, y + 4);
    DrawDeck(pen, left, first, y, bark);
    DrawDeck(pen, right, second, y, bark);
}

const Prop Nest(70, 44, [](ScenePen& pen) {
    // The birds are put before the bowl, which hides their lower halves, and they are mirrored
    // against each other.
    for (const int side : {-1, 1}) {
        pen.Put(Bird, 13 * side, -14, 0.9, -side);
    }
    pen.Shape("M-34,-22H34Q30,0 0,0T-34,-22Z", Wood);
    pen.Line("M-26,-15h30M-4,-8h24M10,-16h14", 0.5);
});

void DrawCrown(ScenePen& pen) {
    // Five rows, at 10, 88, 166, 244 and 322, each overlapping the one above. Just the last lies
    // below 300, so gaps appear along the crown's lower edge alone.
    for (double y = 10; y < 400; y += 78) {
        for (double x = pen.Between(-60, 40); x < PageWidth + 80; x += pen.Between(125, 170)) {
            if (y > 300 && pen.Chance(0.3)) {
                continue;
            }
            // Spots and animals come before the clump at the same place, so that they peer out
            // from behind its leaves.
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
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    DrawForestBehind(pen);
    for (const Bole& trunk : grove) {
        DrawTrunk(pen, trunk, bark);
    }
    DrawCrown(pen);
    // Tier 0 is the topmost, 1880 above the floor, and gets lofts. The last pass, with tier equal
    // to Tiers, lands on the ground: its trunks get hollows but there are no decks beside them.
    for (int tier = 0; tier < Tiers + 1; ++tier) {
        const double y = Ground - (Tiers - tier) * TierPitch;
        // Starts 30 outside the page and then carries the right side of the trunk just passed, so
        // each span runs from one trunk to the next. The last span, after the loop, ends 30
        // outside the other edge.
        double left = -30;
        for (const Bole& trunk : grove) {
            if (tier < Tiers) {
                // The height is rolled for each span, so decks on one tier do not line up, while
                // the rooms keep to the tier's own height.
                DrawSpan(pen, left, trunk.XAt(y) - trunk.halfWidth * 0.9, y + pen.Between(-40, 70), bark);
            }
            tier > 0 ? DrawHollow(pen, trunk, y - 14) : DrawLoft(pen, trunk, y);
            left = trunk.XAt(y) + trunk.halfWidth * 0.9;
        }
        if (tier < Tiers) {
            DrawSpan(pen, left, PageWidth + 30, y + pen.Between(-40, 70), bark);
        }
    }
    // Comes after the trunks and the ground floor rooms, so that it covers the trunk ends below
    // the floor. The burrows are then dug into it, starting 40 down.
    DrawEarth(pen, Ground);
    DrawBurrows(pen, {0, Ground + 40, PageWidth, PageHeight - 10});
    double left = 0;
    for (const Bole& trunk : grove) {
        // Fills the stretches between the feet of the trunks, measured with the full half width.
        // The row after the loop takes the stretch from the last trunk to the edge of the page.
        LineUp(pen, left, trunk.XAt(Ground) - trunk.halfWidth, Ground + 4,
               {Toadstools, Fern, Stump, Logs, Bush, Campfire, Signpost}, 0);
        left = trunk.XAt(Ground) + trunk.halfWidth;
    }
    LineUp(pen, left, PageWidth, Ground + 4, {Toadstools, Fern, Boulder, Bush, Hedgehog, Bicycle, Beehive}, 0);
}

} // namespace bake::levels
