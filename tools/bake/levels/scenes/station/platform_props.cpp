/*
 * Draws the furniture of the station. Props are flat drawings standing on y = 0 with negative y
 * upwards, while the two pieces also have a footprint on the ground for a Site to place. Within
 * each drawing the order of calls is what puts one part in front of another.
 */
#include "bake/levels/scenes/station/platform_props.h"

#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawShelter(ScenePen& pen) {
    // Back posts, bench, front posts and canopy go in that order, so the bench sits between the
    // posts and under the roof.
    for (const int side : {-1, 1}) {
        DrawPost(pen, 104 * side, -30, 0, 186, Pine, 7);
    }
    Bench.draw(pen);
    for (const int side : {-1, 1}) {
        DrawPost(pen, 104 * side, 8, 0, 170, Pine, 7);
    }
    DrawCanopy(pen, {-120, -44, 120, 16}, 190, 170, pen.Deal({Pine, Clay, Blue}));
    // Halfway between the canopy's edges at v = -44 and 16, and between its two heights of 170 and
    // 190.
    pen.Offer("canopy", Iso(0, -14, 178), Lounging, {.slide = 30, .degrees = 16});
}

void DrawWaterTower(ScenePen& pen) {
    pen.Rod("M-50,0L-42,-130M50,0L42,-130M0,22V-110M-48,-14L42,-110M48,-14L-42,-110", Bark, 7, 0.8);
    // Moves the origin to the top of the legs until the function ends, so the drum, the spout and
    // the spot are all measured from there.
    const auto placed = pen.At(0, -130);
    DrawDrum(pen, 66, 90, Timber, pen.setting.Water());
    pen.Rod("M60,-20h40v30", Slate, 10);
    pen.Offer("water tower", {0, -58}, OverEdge, {.standIn = Duck});
}

} // namespace

const Prop StationClock(64, 200, [](ScenePen& pen) {
    pen.Rod("M0,-4V-140", Pine, 7, 0.85);
    pen.Shape("M-14,0l5,-26h18l5,26Z", Pine, 0.8);
    DrawClockFace(pen, 0, -166, 31, Pine);
});

const Prop Signal(80, 220, [](ScenePen& pen) {
    pen.Rod("M0,0V-210", Cream, 8, 0.85);
    // The arm, its stripe and the lamp are drawn under this transform, so they tilt together about
    // a point on the mast.
    const auto placed = pen.At(0, -186, 1, pen.Pick({0, -35}));
    pen.Rect(-62, -10, 74, 20, Clay, 3, 0.85);
    pen.Rect(-50, -10, 10, 20, Cream, 0, 0.5);
    pen.Circle(16, 0, 11, pen.Pick({Lamplight, Leaf}), 0.8);
});

const Prop Timetable(116, 150, [](ScenePen& pen) {
    pen.Rod("M-44,0V-130M44,0V-130", Bark, 6, 0.8);
    pen.Rect(-54, -146, 108, 90, Slate, 5);
    for (int row = 0; row < 4; ++row) {
        // The longest second dash ends at -42 + 18 + 12 + 52 = 40, inside the board's edge at 54.
        pen.Line(Svg("M-42,{}h18m12,0h{}", row * 18 - 128, pen.Roll(26, 52)), 1.2, row == 0 ? Gold : Cream);
    }
});

const Prop PillarBox(50, 104, [](ScenePen& pen) {
    pen.Rect(-21, -88, 42, 88, Clay, 4);
    pen.Shape("M-26,-84Q0,-118 26,-84Z", Clay);
    pen.Rect(-13, -72, 26, 6, Ink, 2, 0);
    pen.Rect(-10, -54, 20, 22, Cream, 2, 0.5);
});

const Prop Churn(44, 70, [](ScenePen& pen) {
    pen.Shape("M-19,0V-38L-11,-52V-62H11V-52L19,-38V0Z", Tint(Stone, 0.3), 0.9);
    pen.Rect(-15, -69, 30, 8, Stone, 3, 0.75);
    pen.Line("M-19,-36h38M-19,-10h38", 0.5);
});

const Prop Trolley(150, 130, [](ScenePen& pen) {
    pen.Rod("M-66,-22H64V-104h12", Gold, 5, 0.8);
    pen.Put(Luggage, -12, -26);
    for (const int side : {-1, 1}) {
        pen.Circle(44 * side, -10, 11, Slate, 0.8);
    }
});

const Prop Newsstand(170, 210, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Pine, Blue, Plum});
    pen.Rect(-74, -164, 148, 164, paint, 4);
    pen.Rect(-62, -148, 124, 84, Gloom, 4, 0.8);
    // Offered after the dark opening and before the counter, which then hides everything below
    // -66.
    pen.Offer("newsstand", {0, -40}, Upright, {.slide = 22, .sink = 6});
    pen.Rect(-74, -66, 148, 66, paint, 2);
    for (int paper = 0; paper < 4; ++paper) {
        pen.Rect(paper * 34 - 65, -56, 28, 40, pen.AnyAccent(), 2, 0.7);
        pen.Line(Svg("M{},-46h16m-16,9h16m-16,9h10", paper * 34 - 59), 0.45);
    }
    pen.Put(BookStack, 44, -66, 0.8);
    DrawAwning(pen, {-86, -196, 86, -158}, Clay);
});

const Piece Shelter(120, 40, DrawShelter);
const Piece WaterTower(52, 52, DrawWaterTower);

} // namespace bake::levels
