/*
 * Draws the decks of a tree house and the rope bridges that join them. DrawDeck puts the small
 * drawing functions and props above it together from back to front, as later paint covers earlier
 * paint: shoots, bough, railing, furniture, then the floor and what hangs from it. Heights grow
 * downwards, so props are drawn upwards from a foot at 0 with negative values. A deck may grow
 * either way, so places along the bough go by root and tip, and the layout by left and right.
 */
#include "bake/levels/scenes/treehouse/decks.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

// The chimney and the spot behind the roof come before the shingles, which then cover what lies
// below the ridge. The chimney runs from -190 to -262 and the ridge is at -232, so 30 units of it
// show. The eaves at -130 likewise hide the top of the wall at -140.
const Prop Hut(230, 270, [](ScenePen& pen) {
    const Colour boards =
        pen.Deal({Tint(Teal, 0.2), Tint(Clay, 0.25), Tint(Gold, 0.2), Tint(Blue, 0.2), Wood, Tint(Plum, 0.3)});
    const Colour roof = pen.Deal({Clay, Pine, Plum, Blue, Copper});
    DrawBoards(pen, {-100, -140, 100, 0}, boards, 25);
    pen.Line(Oblong(-100, -140, 200, 140), 1);
    DrawDoor(pen, -56, 0, roof);
    DrawHouseWindow(pen, 38, -36, roof);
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
    pen.Put(Flag, 0, -262, 0.6);
    DrawShingles(pen, "M-116,-134Q-40,-180 0,-270Q40,-180 116,-134Q0,-112 -116,-134Z", roof);
});

void DrawSwing(ScenePen& pen, double x, double y) {
    const auto placed = pen.At(x, y);
    const double drop = pen.Between(120, 170);
    if (pen.Chance(0.5)) {
        // With a drop of 150 the rope runs down to 58, then parts into two lines that end at 120,
        // 38 to either side; the basket is put at 150.
        pen.Line(Svg("M0,0v{}l-38,62m38,-62l38,62", drop - 92), 0.8);
        pen.Put(Basket, 0, drop);
        return;
    }
    pen.Rod(Svg("M-48,0V{0}M48,0V{0}", drop), Sand, 2, 0.5);
    pen.Offer("swing", {0, drop}, Seated, {.standIn = pen.Pick({Bird, PottedPlant, Lantern})});
    pen.Rect(-56, drop, 112, 10, Wood, 4);
}

void DrawLeafyShoot(ScenePen& pen, Point root, Colour bark) {
    const auto placed = pen.At(root, pen.Between(0.9, 1.15), 0, pen.Side());
    const Colour leaves = pen.Deal(pen.setting.Crowns());
    pen.Silhouette({Tube({{0, 0}, {16, -110}, {-10, -240}}, 13, 7), Tube({{12, -90}, {50, -130}, {70, -190}}, 8, 5)},
                   bark);
    DrawFoliage(pen, -14, -258, 88, 60, Tint(leaves, 0.1));
    pen.Offer("leaves", {10, -212}, Seated, {.slide = 34, .sink = 12});
    DrawFoliage(pen, 58, -192, 60, 38, leaves);
    DrawFoliage(pen, -50, -200, 54, 32, leaves);
}

void DrawBough(ScenePen& pen, double rootX, double tipX, double y, Colour bark) {
    const Outline bough = Tube({{rootX, y + 130}, {std::lerp(rootX, tipX, 0.45), y + 52}, {tipX, y + 26}}, 34, 13);
    { // No line is drawn where it grows out of the trunk.
        // The clip starts at the root and reaches a page width towards the tip, whichever way that
        // is: root 500 and tip 900 keep what is right of 500, the reverse what is left of 900.
        const auto inside = pen.Clipped(Oblong(tipX > rootX ? rootX : rootX - PageWidth, y, PageWidth, 200));
        pen.Line(bough, 2);
    }
    // Filled after the clip has ended, so that the wood covers the root end too, and over the
    // line, so that only the outer part of the stroke shows.
    pen.Fill(bough, bark);
}

} // namespace

const Prop Birdhouse(60, 150, [](ScenePen& pen) {
    pen.Rod("M0,0V-84", Bark, 5, 0.8);
    pen.Shape("M-22,-80V-120L0,-142 22,-120V-80Z", pen.AnyAccent());
    pen.Circle(0, -108, 8, Gloom, 0.7);
    pen.Rod("M-29,-116L0,-146 29,-116", Clay, 5, 0.8);
});

// The planks follow a parabola that sags by 130 / 4 = 32.5 in the middle. `right` must lie at
// least 26 beyond `left`, since the count of planks is a divisor. A span of 230 gives 8 steps of
// 28.75, and so 9 planks.
void DrawRopeBridge(ScenePen& pen, double left, double right, double y) {
    const auto along = [&](double share) {
        return Point{std::lerp(left, right, share), y + 130 * share * (1 - share)};
    };
    pen.Offer("rope bridge", along(0.5), Roaming, {.slide = 16});
    const int planks = static_cast<int>((right - left) / 26);
    std::vector<Point> rail;
    for (int plank = 0; plank < planks + 1; ++plank) {
        const Point at = along(static_cast<double>(plank) / planks);
        pen.Rect(at.x - 12, at.y, 24, 13, Tint(Wood, pen.Between(0, 0.25)), 3, 0.8);
        if (plank % 2 == 0) {
            pen.Line(Polyline({at, at + Point{0, -52}}), 0.6);
        }
        rail.push_back(at + Point{0, -52});
    }
    pen.Rod(Polyline(rail), Sand, 3, 0.6);
}

void DrawDeck(ScenePen& pen, double rootX, double tipX, double y, Colour bark) {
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
    // A deck may run past the edge of the page, so furniture is packed only into the part on it: a
    // deck from -10 to 300 is filled from 0.
    for (const auto& [prop, x] : Pack(pen, std::max(left, 0.0), std::min(right, PageWidth), wanted, 0)) {
        pen.Stand(prop, x, y - 2);
    }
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

} // namespace bake::levels
