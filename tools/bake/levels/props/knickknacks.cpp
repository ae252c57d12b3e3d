/*
 * Paints small household things as props. A prop couples a width and a height with a lambda that
 * draws in its own space, where x = 0 is the middle, y = 0 the ground and up is negative. Calls
 * paint over what came before, so their order is the layering. DrawPainting reads a subject's
 * width and height back to fit it into a rectangle, and Photo puts a frame around the result.
 * Random colours and sizes come from the pen while the lambda runs, so two copies of a prop can
 * differ.
 */
#include "bake/levels/props/knickknacks.h"

#include "bake/levels/props/animals.h"
#include "bake/levels/props/kitchenware.h"
#include "bake/levels/props/plants.h"
#include "bake/levels/props/potted_plants.h"

namespace bake::levels {
namespace {

void DrawSpine(ScenePen& pen, double left, double width, double height) {
    const Colour cloth = pen.AnyAccent();
    pen.Rect(left, -height, width, height, cloth, 2, 0.75);
    // Two bands, 7 below the top edge and 8 above the foot, stop 3.5 short of either side. Cream
    // cloth takes Wood instead of a tint, which would hardly show on it.
    pen.Line(Svg("M{0},{1}h{2}M{0},-8h{2}", left + 3.5, 7 - height, width - 7), 0.6,
             cloth == Cream ? Wood : Tint(cloth, 0.75));
}

// The hills run well past the 60-wide box, the first as far left as x = -66, and dip below y = 0,
// so this needs a clip like the one in DrawPainting.
const Prop Hills(60, 60, [](ScenePen& pen) {
    pen.Circle(12, -40, 8, Gold, 0);
    pen.Ellipse(-22, 6, 44, 32, Sage, 0.5);
    pen.Ellipse(26, 8, 44, 24, Leaf, 0.5);
});

const Prop Crescent(60, 60, [](ScenePen& pen) {
    pen.Shape("M6,-47A18,18 0 1 0 15,-20A15,15 0 0 1 6,-47Z", Lamplight, 0.5);
    pen.Fill(Star(14, -38, 6), Cream);
});

} // namespace

void DrawPainting(ScenePen& pen, double x, double y, double width, double height) {
    const Prop subject = pen.Deal({Hills, Crescent, Bouquet, Fish, Mushroom, Bird, FruitBowl, ToyBoat, Butterfly});
    pen.Rect(x, y, width, height,
             pen.Pick({Sky, Tint(Rose), Tint(Gold, 0.6), Tint(Blue, 0.3), Tint(Sage), Tint(Plum, 0.6)}), 1, 0.6);
    // The clip holds until the function returns and keeps oversized subjects 1 inside the border.
    const auto inside = pen.Clipped(Oblong(x + 1, y + 1, width - 2, height - 2));
    // The tighter of the two ratios wins, and 0.86 leaves a margin. Hills in Photo's 22 by 30
    // picture gets 0.86 * 22 / 60 = 0.315.
    const double scale = 0.86 * std::min(width / subject.width, height / subject.height);
    // Props stand on their base, so the base goes half the scaled height below the centre. Hills,
    // then 18.9 high, lands at -36 + (30 + 18.9) / 2 = -11.5, with 5.5 free above and below.
    pen.Put(subject, x + width / 2, y + (height + subject.height * scale) / 2, scale);
}

const Prop Books(46, 48, [](ScenePen& pen) {
    double left = -23;
    // In whatever order they come, the widths add up to 46, so the row fills the prop from -23 to
    // 23.
    for (const int width : pen.Shuffled<int>({11, 13, 10, 12})) {
        DrawSpine(pen, left, width, pen.Between(34, 47));
        left += width;
    }
});

const Prop LeaningBooks(52, 48, [](ScenePen& pen) {
    DrawSpine(pen, -26, 13, 46);
    DrawSpine(pen, -13, 12, 42);
    // Turned 22 degrees to the left, the third book brings its top corner to x = 14 - 42 * sin(22)
    // = -1.7, against the second book, whose right edge is at -1.
    const auto placed = pen.At(14, 0, 1, -22);
    DrawSpine(pen, 0, 11, 42);
});

const Prop BookStack(46, 34, [](ScenePen& pen) {
    for (int book = 0; book < 3; ++book) {
        const double left = pen.Between(-24, -17);
        pen.Rect(left, -11 * book - 11, 42 - book * 3, 11, pen.AnyBold(), 3, 0.75);
        // The page edges sit in the middle of the 11-high cover and end 2 short of its right side,
        // whatever the book's width.
        pen.Rect(left + 7, -11 * book - 7.5, 33 - book * 3, 4, Cream, 1, 0);
    }
});

const Prop Scrolls(44, 36, [](ScenePen& pen) {
    // The third scroll rests on the other two: its centre is about 20 from theirs, twice the
    // radius.
    for (const Point end : {Point{-11, -10}, {11, -10}, {0, -27}}) {
        pen.Circle(end.x, end.y, 10, pen.Pick({Cream, Sand}), 0.75);
        pen.Line(Svg("M{},{}a2,2 0 0 1 3,2a5,5 0 1 1 0,-6", end.x, end.y), 0.45);
    }
});

const Prop Hourglass(30, 48, [](ScenePen& pen) {
    pen.Shape("M-10,-43H10Q10,-30 2,-24Q10,-18 10,-5H-10Q-10,-18 -2,-24Q-10,-30 -10,-43Z", Sky, 0.7);
    pen.Fill("M-8,-6Q0,-22 8,-6ZM-6,-33H6L0,-25Z", Gold);
    // The two caps come last to cover the ends of the glass.
    pen.Rect(-14, -48, 28, 6, Bark, 2, 0.7);
    pen.Rect(-14, -6, 28, 6, Bark, 2, 0.7);
});

const Prop MantelClock(40, 44, [](ScenePen& pen) {
    pen.Shape("M-19,0V-24a19,19 0 0 1 38,0V0Z", pen.Pick({Bark, Clay, Teal}), 0.85);
    pen.Circle(0, -23, 13, Cream, 0.6);
    // One stroke makes both hands, from the tip of the long one down to the centre of the dial and
    // out along the short one, at about four o'clock.
    pen.Line("M0,-31v8l6,3");
});

const Prop Radio(56, 40, [](ScenePen& pen) {
    pen.Rect(-27, -36, 54, 36, pen.Pick({Clay, Teal, Gold}), 9, 0.85);
    pen.Circle(-10, -18, 11, Sand, 0.6);
    pen.Line("M-16,-22h12M-17,-18h14M-16,-14h12", 0.4);
    pen.Rect(6, -28, 15, 8, Cream, 2, 0.5);
    pen.Circle(13, -11, 4, Cream, 0.6);
});

const Prop Yarn(34, 28, [](ScenePen& pen) {
    const Colour wool = pen.AnyBold();
    // The loose end starts inside the ball's outline, so it has to be drawn before the ball.
    pen.Line("M6,-2q12,3 20,-1", 0.8, wool);
    pen.Circle(0, -14, 14, wool, 0.8);
    pen.Line("M-11,-21Q2,-18 7,-3M-5,-26Q8,-21 12,-8M-13,-11L-3,-16M-9,-5L1,-11", 0.45);
});

const Prop Globe(44, 62, [](ScenePen& pen) {
    pen.Shape("M-12,0L0,-14L12,0Z", Bark, 0.7);
    pen.Circle(0, -38, 19, Sky, 0.8);
    pen.Fill("M-12,-47q8,-8 13,-2t-4,9t1,10q-8,0 -7,-8ZM7,-38q8,-4 8,3t-7,8Z", Leaf);
    // Nearly half a circle of radius 23 around the ball of radius 19, passing beneath it close to
    // the tip of the base.
    pen.Rod("M9,-59A23,23 0 0 1 -9,-17", Gold, 2, 0.6);
});

const Prop Fishbowl(48, 44, [](ScenePen& pen) {
    pen.Shape("M-12,0C-30,-10 -26,-34 -14,-39H14C26,-34 30,-10 12,0Z", Sky, 0.8);
    pen.Line("M-19,-29q5,-3 10,0t10,0t10,0t8,0", 0.6, Teal);
    pen.Shape("M-10,-16q8,-10 16,-1l6,-5v11l-6,-5q-8,8 -16,0Z", Flame, 0.5);
    pen.Rect(-16, -43, 32, 5, Cream, 2, 0.7);
});

const Prop Towels(44, 34, [](ScenePen& pen) {
    for (int towel = 0; towel < 3; ++towel) {
        // Both ends draw in by 1 per towel, which keeps the pile centred.
        pen.Rect(towel - 21, -11 * towel - 11, 42 - 2 * towel, 11, pen.AnyAccent(), 5.5, 0.75);
        pen.Line(Svg("M{},{}h-22", 20 - towel, -11 * towel - 5.5), 0.4);
    }
});

const Prop Blocks(44, 42, [](ScenePen& pen) {
    for (const Point corner : {Point{-21, -20}, {1, -20}, {-10, -40}}) {
        pen.Rect(corner.x, corner.y, 20, 20, pen.AnyBold(), 3, 0.8);
        pen.Fill(Star(corner.x + 10, corner.y + 10, 6), Cream);
    }
});

const Prop ToyBoat(52, 56, [](ScenePen& pen) {
    pen.Shape("M2,-55V-17H24ZM-3,-47V-17H-20Z", Cream, 0.7);
    pen.Line("M0,-56V-10", 0.8);
    // The hull covers the foot of the mast, which reaches 3 below its top edge.
    pen.Shape("M-25,-13H25L16,0H-16Z", pen.AnyBold(), 0.8);
});

const Prop Drum(44, 36, [](ScenePen& pen) {
    pen.Rect(-20, -32, 40, 30, pen.AnyBold(), 2, 0.8);
    // The zigzag runs from -28 to -6, so the bands drawn next hide its corners.
    pen.Line("M-19,-28l9,22 10,-22 10,22 9,-22", 0.7, Cream);
    pen.Rect(-22, -35, 44, 7, Cream, 3, 0.75);
    pen.Rect(-22, -7, 44, 7, Cream, 3, 0.75);
});

const Prop ToyTrain(120, 44, [](ScenePen& pen) {
    // The coupling runs behind the whole train and shows only in the gaps between the cars.
    pen.Line("M-50,-12H40", 0.8);
    pen.Rect(-58, -28, 32, 20, Gold, 3, 0.8);
    pen.Rect(-20, -28, 32, 20, Blue, 3, 0.8);
    pen.Rect(44, -40, 8, 14, Gold, 1, 0.7);
    pen.Rect(20, -28, 38, 20, Clay, 5, 0.8);
    pen.Rect(18, -42, 20, 34, Teal, 3, 0.8);
    pen.Rect(23, -37, 10, 10, Cream, 2, 0.5);
    for (const int x : {-50, -34, -12, 4, 28, 48}) {
        pen.Circle(x, -6, 6, Cream, 0.75);
    }
});

const Prop Hatbox(54, 44, [](ScenePen& pen) {
    const Colour card = pen.AnyAccent();
    pen.Rect(-24, -34, 48, 34, card, 3, 0.85);
    pen.Line("M-14,-26v23M0,-26v23M14,-26v23", 1.5, Tint(card, 0.55));
    // The lid is 3 wider than the box on either side and overlaps its top edge.
    pen.Rect(-27, -40, 54, 11, Shade(card, 0.12), 3, 0.85);
});

const Prop WateringCan(60, 44, [](ScenePen& pen) {
    const Colour tin = pen.Pick({Teal, Blue, Gold});
    // Handle and spout start inside the body's outline, which is painted over their ends.
    pen.Rod("M12,-30C34,-36 32,-6 14,-8", tin, 2.5, 0.7);
    pen.Rod("M-12,-8L-25,-30", tin, 4, 0.7);
    pen.Shape("M-32,-30l11,-7 2,8 -5,4Z", Cream, 0.7);
    pen.Shape("M-12,-35H14L17,0H-15Z", tin, 0.85);
    pen.Line("M-12,-25h26", 0.5);
});

const Prop Boots(46, 40, [](ScenePen& pen) {
    const Colour rubber = pen.Pick({Gold, Clay, Teal});
    // The boots are 29 wide but only 17 apart, so the second covers the toe of the first.
    for (const int x : {-21, -4}) {
        pen.Shape(Svg("M{},-36h16v21q13,2 13,15h-29Z", x), rubber, 0.8);
        pen.Line(Svg("M{},-29h16", x), 0.5);
    }
});

const Prop Brushes(28, 54, [](ScenePen& pen) {
    for (const int x : {-9, 1, 10}) {
        // Dividing by 3.0 keeps the fraction. The handles stand close together at the bottom and
        // fan out upwards; the pot, drawn last, hides their lower ends.
        pen.Rod(Polyline({{x / 3.0, -18}, {x, -42}}), Wood, 2, 0.55);
        pen.Ellipse(x * 1.1, -46, 3.5, 7, pen.AnyBold(), 0.6);
    }
    pen.Rect(-11, -24, 22, 24, pen.AnyAccent(), 4, 0.8);
});

const Prop Photo(36, 44, [](ScenePen& pen) {
    pen.Rect(-17, -42, 34, 42, pen.Pick({Gold, Wood, Cream}), 3, 0.8);
    // Leaves a frame 6 wide on all four sides.
    DrawPainting(pen, -11, -36, 22, 30);
});

} // namespace bake::levels
