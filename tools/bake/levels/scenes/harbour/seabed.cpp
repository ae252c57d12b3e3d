/*
 * Paints the underwater foreground and the props that only it uses. DrawSeabed lays the water in
 * bands, then bubbles, rows of swimmers, plants, sand and the things lying on the sand, each layer
 * over the last. Strew fills the loose rows near the bottom, while the larger craft go into rows
 * whose number depends on the depth of the water. DrawPorthole gives the submarine and the diving
 * bell their lit windows, the one place down here where somebody may be offered a spot.
 */
#include "bake/levels/scenes/harbour/seabed.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"

namespace bake::levels {
namespace {

const Prop Kelp(60, 220, [](ScenePen& pen) {
    const Colour weed = pen.Pick({Leaf, Pine, Sage});
    const double height = pen.Between(130, 220);
    for (const int x : {-12, 12}) {
        pen.Shape(Tube({{x, 0}, {x + 12, -height * 0.3}, {x - 10, -height * 0.6}, {x + 8, x - height}}, 10, 4),
                  Tint(weed, pen.Between(0, 0.2)), 0.8);
    }
});

const Prop Coral(90, 100, [](ScenePen& pen) {
    pen.Rod("M0,0V-84M0,-24Q-34,-26 -34,-66M0,-40Q32,-42 32,-78M-32,-44l-12,-4M0,-62l-14,-16M28,-56l14,-2",
            pen.Pick({Rose, Clay, Gold, Plum}), 12, 0.8);
});

const Prop Jellyfish(70, 100, [](ScenePen& pen) {
    for (const int x : {-18, -6, 6, 18}) {
        pen.Line(Svg("M{},-56q8,14 0,26t0,26", x), 1.2, Tint(Rose));
    }
    pen.Shape(Scalloped("M-32,-58C-32,-108 32,-108 32,-58", {-32, -58}, 4, 6), pen.Pick({Rose, Tint(Plum)}), 0.85);
    // A line of no length shows as a dot when its caps are round, which makes the eyes.
    pen.Line("M-10,-74h0M10,-74h0", 1.8);
});

const Prop Shoal(170, 90, [](ScenePen& pen) {
    for (const Point fish : {Point{-56, -30}, {0, -58}, {4, -4}, {58, -34}}) {
        pen.Put(Fish, fish.x, fish.y, 1, 1);
    }
});

const Prop Octopus(120, 110, [](ScenePen& pen) {
    const Colour skin = pen.Pick({Clay, Plum});
    // Head and arms are gathered first and passed on together, so that they form one silhouette
    // instead of separately outlined parts.
    std::vector<Outline> body{Oval(0, -70, 36, 38)};
    for (const int side : {-1, 1}) {
        body.push_back(Tube({{18 * side, -46}, {40 * side, -22}, {58 * side, -36}}, 10, 5));
        body.push_back(Tube({{8 * side, -44}, {14 * side, -10}, {32 * side, -6}}, 10, 5));
    }
    pen.Silhouette(body, skin);
    for (const int side : {-1, 1}) {
        pen.Circle(13 * side, -66, 7, White, 0.5);
        pen.Circle(13 * side, -65, 3, Ink, 0);
    }
});

// The offer lies 62 below the centre, outside the pane, so the clip cuts the occupant off at the
// rim. The clip is 1 smaller than the glass and lasts until the function returns.
void DrawPorthole(ScenePen& pen, double x, double y) {
    pen.Circle(x, y, 52, Copper);
    pen.Circle(x, y, 43, Lamplight, 0.8);
    const auto inside = pen.Clipped(Oval(x, y, 42, 42));
    pen.Offer("porthole", {x, y + 62}, {Pose::Sit, Pose::Stand},
              {.sink = 2, .standIn = Prop(40, 70, [](ScenePen& pen) { pen.Put(PottedPlant, 0, -14); })});
}

const Prop Submarine(460, 250, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Gold, Clay, Tint(Teal)});
    // The periscope and tower come before the hull, which covers their lower ends.
    pen.Rod("M-30,-200V-244h-30", Stone, 12);
    pen.Rect(-76, -206, 130, 60, paint, 16);
    pen.Shape("M190,-84l46,-50v100Z", Copper);
    pen.Ellipse(0, -84, 212, 84, paint);
    pen.Line("M-166,-136Q-150,-84 -166,-32M166,-136Q150,-84 166,-32", 0.6);
    // The rims have a radius of 52, so at 104 apart they just touch; closer spacing would make
    // them overlap.
    for (const int x : {-104, 0, 104}) {
        DrawPorthole(pen, x, -84);
    }
});

const Prop DivingBell(150, 190, [](ScenePen& pen) {
    pen.Rod(Oval(0, -176, 12, 12), Stone, 4, 0.7);
    pen.Shape("M-72,0V-90C-72,-190 72,-190 72,-90V0Z", pen.Pick({Teal, Stone}));
    pen.Rect(-78, -18, 156, 18, Copper, 6);
    DrawPorthole(pen, 0, -84);
});

const Prop TreasureChest(124, 100, [](ScenePen& pen) {
    pen.Shape("M-56,-50L-46,-98H46L56,-50Z", Shade(Bark, 0.3));
    pen.Shape(pen.Puff(0, -52, 48, 16, 12), Gold, 0.7);
    pen.Rect(-58, -52, 116, 52, Bark, 5);
    for (const int side : {-1, 1}) {
        pen.Rect(36 * side - 6, -52, 12, 52, Gold, 1, 0.7);
    }
    pen.Circle(0, -34, 8, Gold, 0.7);
});

/// Nothing under water is offered as a place to hide behind: cats stay dry.
void Strew(ScenePen& pen, double y, const Props& stock, double gap) {
    // Each round holds the whole stock in a new order, which spreads repeats along the row. A
    // stock of three gives Pack twelve props to place.
    Props wanted;
    for (int round = 0; round < 4; ++round) {
        const Props shuffled = pen.Shuffled(stock);
        wanted.insert(wanted.end(), shuffled.begin(), shuffled.end());
    }
    for (const auto& [prop, x] : Pack(pen, -30, PageWidth + 30, wanted, gap)) {
        pen.Put(prop, x, y + pen.Between(-22, 22));
    }
}

} // namespace

void DrawSeabed(ScenePen& pen, double surface) {
    constexpr int Bands = 6;
    const double depth = PageHeight - surface;
    // Each band fills down to the foot of the page and the next covers its lower part, so no gap
    // can open between the wavy edges. The mix rises from 0.2 to 0.75.
    for (int band = 0; band < Bands; ++band) {
        pen.Fill(Svg("M0,{}q200,-24 400,0t400,0t400,0t400,0V{}H0Z", surface + band * depth / Bands, PageHeight),
                 Mix(pen.setting.Water(), Hex(0x4a6a9c), 0.2 + band * 0.11));
    }
    // The count follows the depth: 296 units of water get 37 bubbles.
    for (int bubble = 0; bubble < depth / 8; ++bubble) {
        pen.Circle(pen.Between(0, PageWidth), pen.Between(surface + 20, PageHeight), pen.Between(3, 9), NoFill, 0.6,
                   Foam);
    }
    // Starting 260 down keeps the 250 tall submarine under the surface. Shallow water gets no such
    // row: with a depth of 296 the first would lie 36 above the foot of the page, past the limit,
    // while a depth of 756 gets two.
    for (double y = surface + 260; y < PageHeight - 200; y += 250) {
        for (const auto& [prop, x] :
             Pack(pen, 0, PageWidth,
                  {Submarine, DivingBell, Shoal, Jellyfish, Shoal, Octopus, Jellyfish, Fish, Fish, Fish}, 20)) {
            // Props are told apart by their draw function. The cable goes in before the bell and
            // ends near the top of its ring; a bell lifted by up to 40 covers that end.
            if (prop.draw == DivingBell.draw) {
                pen.Rod(Svg("M{},{}V{}", x, surface, y - 186), Sand, 2, 0.5);
            }
            // Height and lift together stay within 230, less than the 250 between rows. A shoal,
            // 90 tall, may rise by up to 140; the cap on height keeps the range from going
            // negative for the submarine, which isn't lifted.
            pen.Put(prop, x, y - pen.Between(0, 230 - std::min(prop.height, 230.0)));
        }
    }
    Strew(pen, PageHeight - 170, {Fish, Shoal, Jellyfish, Fish}, 90);
    Strew(pen, PageHeight - 80, {Kelp, Kelp, Coral}, 26);
    // Drawn after the weeds, to bury the feet that fall below its edge, and before the last row,
    // which rests on top.
    pen.Shape(Svg("M-10,{}q200,-50 400,0t400,0t420,0t420,0V{}H-10Z", PageHeight - 96, PageHeight + 10), Sand);
    Strew(pen, PageHeight - 36, {Coral, TreasureChest, Anchor, Crab, Starfish, Scallop, Octopus, Bottle}, 40);
    // Both ends lie 192 outside the page, more than half the shoal's width of 170, so the jump
    // back to the start isn't seen.
    pen.Animate("Shoal", Shoal, {PageWidth + 192, PageHeight - 120}, -192, 30, MovingPart::Loop::Restart);
}

} // namespace bake::levels
