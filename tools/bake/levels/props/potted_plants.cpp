/*
 * Draws plants in pots, vases, baskets and boxes, built from the leaves, blooms and foliage of the
 * plant helpers. A container is usually painted after its plant, so that it hides the lower ends
 * of stems and leaves, which start below its rim. DrawPot stands on y = 0 in the caller's space,
 * so a prop draws the plant first and calls it last. DrawHangingBasket works downwards from its
 * hook instead.
 */
#include "bake/levels/props/potted_plants.h"

#include "bake/levels/props/plants.h"

namespace bake::levels {

void DrawPot(ScenePen& pen, double width, double height) {
    const Colour glaze = pen.Pick({Clay, Clay, Teal, Cream, Blue, Gold});
    pen.Shape(Polygon({{-width * 0.46, -height}, {-width * 0.34, 0}, {width * 0.34, 0}, {width * 0.46, -height}}),
              glaze);
    // The rim spans the full width, a little more than the tapering body, and covers its upper
    // edge.
    pen.Rect(-width / 2, -height - 2, width, height * 0.3, Tint(glaze, 0.2), 3, 0.85);
    Outline zigzag;
    for (int corner = 0; corner < 7; ++corner) {
        // Seven corners centred on the pot, every other one 4 higher. On a pot 50 wide they run
        // from -13 to 13.
        zigzag.LineTo({width * 0.087 * (corner - 3), -height * 0.3 - corner % 2 * 4});
    }
    pen.Line(zigzag, 0.55, glaze == Cream ? Clay : Tint(glaze, 0.7));
}

void DrawHangingBasket(ScenePen& pen, double x, double y) {
    const auto placed = pen.At(x, y);
    pen.Line("M-19,58L0,0 19,58", 0.55);
    pen.Shape(pen.Puff(0, 52, 22, 11, 8), Leaf, 0.7);
    pen.Shape("M-23,56h46a23,23 0 0 1 -46,0Z", pen.Pick({Clay, Cream, Gold}), 0.85);
    // The vines start at the rim and come last, to trail over the front of the basket.
    DrawVine(pen, -20, 56, pen.Roll(3, 5));
    DrawVine(pen, 19, 56, pen.Roll(2, 4));
}

const Prop PottedPlant(42, 62, [](ScenePen& pen) {
    for (const int degrees : {-58, 58, -28, 28, 0}) {
        // The random tilt of up to 6 degrees makes copies differ. Leaves start 1 below the top of
        // the pot.
        DrawLeaf(pen, {0, -22}, degrees + pen.Between(-6, 6), 38 - std::abs(degrees) * 0.14,
                 pen.Pick({Leaf, Sage, Pine}), 0.27);
    }
    DrawPot(pen, 32, 23);
});

const Prop Cactus(30, 56, [](ScenePen& pen) {
    pen.Rod("M0,-29h11v-11M0,-26h-11v-8", Leaf, 6, 0.7);
    // The body covers the inner ends of the arms, and the pot the foot of the body.
    pen.Rect(-7, -51, 14, 36, Leaf, 7, 0.8);
    DrawBloom(pen, 2, -51, 5.5, Rose);
    DrawPot(pen, 27, 18);
});

const Prop Bouquet(40, 70, [](ScenePen& pen) {
    const Colour petals = pen.AnyBloom();
    for (const int side : {-1, 1}) {
        DrawLeaf(pen, {0, -24}, 55 * side, 25, Leaf);
    }
    for (const Point head : {Point{-12, -50}, {12, -53}, {0, -62}}) {
        // The stems spread from one point inside the neck of the vase, which is painted over it.
        pen.Line(Polyline({{0, -24}, head}), 0.7, Pine);
        DrawBloom(pen, head.x, head.y, 9, petals);
    }
    pen.Shape("M-8,0C-19,-10 -12,-20 -6,-24L-8,-31H8L6,-24C12,-20 19,-10 8,0Z", pen.Pick({Teal, Blue, Cream}), 0.8);
});

const Prop Tulip(22, 46, [](ScenePen& pen) {
    for (const int side : {-1, 1}) {
        DrawLeaf(pen, {0, 0}, 20 * side, 24, Leaf, 0.2);
    }
    pen.Line("M0,0v-30", 0.8, Pine);
    pen.Shape("M-9,-44l5,5 4,-7 4,7 5,-5q2,18 -9,18t-9,-18Z", pen.Pick({Rose, Clay, Gold, Plum}), 0.65);
});

const Prop Tulips(62, 52, [](ScenePen& pen) {
    // The middle tulip comes last to stand in front. The box hides the lowest 7 of the stems.
    for (const int x : {-19, 19, 0}) {
        pen.Put(Tulip, x, -12, 0.85);
    }
    pen.Rect(-30, -19, 60, 19, pen.AnyPaint(), 3, 0.85);
    pen.Line("M-24,-9h48", 0.45);
});

const Prop Sunflower(44, 96, [](ScenePen& pen) {
    const double height = pen.Between(62, 80);
    pen.Rod(Svg("M0,0v{}", -height), Leaf, 2, 0.5);
    DrawLeaf(pen, {0, -18}, 55, 24, Leaf);
    DrawLeaf(pen, {0, -28}, -55, 24, Leaf);
    // Uses the same random height as the stem, so the flower stays on its end.
    pen.Shape(Rosette(0, -height, 14, 10), Gold, 0.65);
    pen.Circle(0, -height, 7.5, Bark, 0.5);
});

const Prop BigPlant(92, 170, [](ScenePen& pen) {
    pen.Offer("plant", {0, -3}, Seated, {.slide = 42});
    for (const auto& [degrees, length] : {std::pair{-6, 112}, {17, 96}, {-24, 88}, {36, 64}, {-44, 60}, {4, 62}}) {

        // Turns angle and length into the tip of a stem, with the spread cut to 0.6 and the tip
        // raised by 10. For 17 degrees and 96 that gives 96 * 0.292 * 0.6 = 16.8 across and 91.8 +
        // 10 = 101.8 up.
        const Point tip{length * std::sin(Radians(degrees)) * 0.6, -length * std::cos(Radians(degrees)) - 10};
        pen.Rod(Svg("M0,-40Q{},{} {},{}", tip.x * 0.2, tip.y * 0.8, tip.x, tip.y), Pine, 2, 0.45);
        // The leaf leans further than its stem, 23.8 degrees for a stem at 17, so the plant seems
        // to droop outwards.
        DrawLeaf(pen, tip, degrees * 1.4, 52, pen.Pick({Leaf, Pine, Sage}), 0.42);
    }
    DrawPot(pen, 56, 46);
});

const Prop PottedTree(84, 160, [](ScenePen& pen) {
    pen.Rod("M0,-36V-100", Bark, 6, 0.8);
    // The crown reaches down to about -82 and hides the top of the trunk, which ends at -100.
    DrawFoliage(pen, 0, -118, 38, 36, pen.Pick({Leaf, Pine}));
    DrawPot(pen, 50, 40);
});

const Prop Planter(124, 78, [](ScenePen& pen) {
    pen.Offer("planter", {0, -22}, Seated, {.slide = 26, .sink = 12});
    for (const int x : {-40, 40, 0}) {
        // Each posy picks its own petals, so the three can differ. The front board, drawn later,
        // covers their feet.
        pen.Put(Posy, x, -28);
    }
    const Colour paint = pen.AnyPaint();
    pen.Rect(-58, -34, 116, 34, paint);
    pen.Line("M-30,-32v30M0,-32v30M30,-32v30", 0.45);
    pen.Rect(-62, -38, 124, 9, Tint(paint, 0.2), 3, 0.85);
});

} // namespace bake::levels
