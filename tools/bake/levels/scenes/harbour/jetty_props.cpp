/*
 * Builds the props that stand on the jetty, each drawn around an origin at its foot, with negative
 * y going up. Drawing order gives them depth: an offer made before the net or the counter ends up
 * behind it, and one made after the awning lies on top. Clips sit in their own blocks so that they
 * end before the outlines are drawn.
 */
#include "bake/levels/scenes/harbour/jetty_props.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"

namespace bake::levels {

const Prop Crane(250, 300, [](ScenePen& pen) {
    pen.Rod("M60,0V-200M60,-60L-100,-280M60,-200L-100,-280", Timber, 12);
    // The rope starts at the tip of the jib and parts at -190 into two slings that reach down to
    // -140 for the crate.
    pen.Line("M-100,-280V-190l-36,50m36,-50l36,50", 0.8);
    pen.Put(Crate, -100, -96, 0.9);
    pen.Rect(20, -80, 90, 80, pen.Pick({Clay, Teal}));
    DrawWheel(pen, 64, -46, 26, Gold);
});

const Prop NetRack(170, 140, [](ScenePen& pen) {
    pen.Offer("nets", {0, -4}, Seated, {.slide = 70});
    const Outline net = "M-72,-126H72V-50Q0,-10 -72,-60Z";
    {
        const auto inside = pen.Clipped(net);
        // Starts run from -170 to 100 and each line goes 90 to the right, so the crossing strokes
        // overshoot the net on both sides and the clip trims them.
        for (int mesh = 0; mesh < 16; ++mesh) {
            pen.Line(Svg("M{0},0l90,-130M{0},-130l90,130", mesh * 18 - 170), 0.5, Pine);
        }
    }
    pen.Line(net, 0.8, Pine);
    pen.Rod("M-76,0V-134M76,0V-134M-84,-126H84", Bark, 6, 0.8);
    pen.Put(Starfish, -30, -70);
    pen.Put(Fish, 26, -62);
});

const Prop FishStall(200, 190, [](ScenePen& pen) {
    pen.Rod("M-86,0V-160M86,0V-160", Wood, 6, 0.8);
    // Feet at -30 are hidden once the counter, which spans -56 to 0, is drawn over them.
    pen.Offer("stall", {0, -30}, Upright, {.slide = 44, .sink = 10});
    Shelve(pen, -90, 90, -56, {Fish, Fish, Crab, Scallop, Bottle}, 50);
    DrawBoards(pen, {-92, -56, 92, 0}, pen.AnyPaint(), 23);
    pen.Line(Oblong(-92, -56, 184, 56), 1);
    DrawAwning(pen, {-102, -190, 102, -150}, pen.AnyBold());
    pen.Offer("awning", {0, -186}, Lounging, {.slide = 20});
});

const Prop NetLoft(210, 250, [](ScenePen& pen) {
    const Colour roof = pen.Pick({Clay, Blue, Slate});
    const Outline wall = "M-92,0V-140L0,-226 92,-140V0Z";
    {
        const auto inside = pen.Clipped(wall);
        DrawBoards(pen, wall.Bounds(), pen.Deal({Clay, Tint(Blue, 0.2), Gold, Tint(Teal, 0.2)}), 23);
    }
    pen.Line(wall, 1);
    DrawDoor(pen, -50, 0, roof);
    DrawHouseWindow(pen, 38, -34, Cream);
    pen.Put(LifeRing, 0, -130);
    // Snow replaces the roof colour in winter, but the door keeps it.
    pen.Rod("M-104,-132L0,-230 104,-132", pen.setting.IsWinter() ? Snow : roof, 14);
    pen.Put(Gull, 0, -236);
});

} // namespace bake::levels
