#include "bake/levels/props/goods.h"

#include "bake/levels/props/animals.h"
#include "bake/levels/props/kitchenware.h"
#include "bake/levels/props/knickknacks.h"
#include "bake/levels/props/lights.h"

namespace bake::levels {
namespace {

const Prop FruitHeap(70, 30, [](ScenePen& pen) { DrawHeap(pen, 34, -4); });

// Raised to -22, against -4 for the loose heap, so that the fruit shows above the basket front
// painted over it.
const Prop BasketOfFruit(70, 40, [](ScenePen& pen) { DrawHeap(pen, 36, -22); });

const Prop BasketOfWool(70, 40, [](ScenePen& pen) {
    pen.Put(Yarn, -17, -12);
    pen.Put(Yarn, 15, -14);
});

// Takes the bottom edge and measures upwards, so cases stack by passing the top of one as the
// bottom of the next. The straps sit at 0.58 of the half width, about 20 either side for a half
// width of 34.
void DrawCase(ScenePen& pen, double halfWidth, double bottom, double height) {
    const Colour leather = pen.Deal({Clay, Teal, Bark, Blue, Gold, Plum, Pine});
    pen.Rect(-halfWidth, bottom - height, 2 * halfWidth, height, leather, 6, 0.9);
    for (const int side : {-1, 1}) {
        pen.Rect(halfWidth * 0.58 * side - 4, bottom - height, 8, height, Sand, 1, 0.55);
    }
    pen.Circle(pen.Between(-8, 8), bottom - height / 2, 6, pen.AnyAccent(), 0.5);
}

} // namespace

// Fruits are 17.1 apart but 18 across, so neighbours overlap slightly. Below a half width of about
// 17 the upper row is empty, and below about 8.6 the lower one is too, since the loops then have
// nothing to count.
void DrawHeap(ScenePen& pen, double halfWidth, double y) {
    constexpr double Radius = 9;
    const Colour fruit = pen.Pick({Clay, Gold, Sage, Plum});
    // The upper row goes first so that the lower one overlaps it.
    for (const int row : {1, 0}) {
        // A half width of 34 gives 3.97, cut to 3 below and 2 above; 36 gives 4 and 3. One fewer
        // in the upper row, centred the same way, makes its fruit rest in the gaps.
        const int count = static_cast<int>(halfWidth / Radius * 1.05) - row;
        for (int index = 0; index < count; ++index) {
            const Point at{(index - (count - 1) / 2.0) * Radius * 1.9, y - row * Radius * 1.2 - 2};
            pen.Circle(at.x, at.y, Radius, pen.Pick({fruit, Tint(fruit, 0.15)}), 0.65);
            pen.Line(Svg("M{},{}l1,-3", at.x, at.y - 6), 0.5);
        }
    }
}

void DrawWheel(Pen& pen, double x, double y, double radius, Colour rim) {
    const auto placed = pen.At(x, y);
    // Four full diameters, 45 degrees apart, make eight spokes. The turn is undone after each
    // pass, so the angles do not add up, and the rim and hub then cover the ends and the crossing.
    for (int spoke = 0; spoke < 4; ++spoke) {
        const auto turned = pen.At(0, 0, 1, spoke * 45);
        pen.Line(Svg("M{},0H{}", -radius, radius), 0.8);
    }
    pen.Rod(Oval(0, 0, radius, radius), rim, 3 + radius * 0.06, 0.8);
    pen.Circle(0, 0, radius * 0.22, Gold, 0.7);
}

// Five panels hang between six rib ends. Neighbours use the same control point, 0.75 of the rib's
// x at -136, for the edge they share, so no gap opens between them. Moving a rib end moves both
// panels.
void DrawParasol(Pen& pen, Colour cloth) {
    constexpr std::array<Point, 6> Ribs{{{-80, -96}, {-54, -82}, {-19, -76}, {19, -76}, {54, -82}, {80, -96}}};
    pen.Rod("M0,0V-100", Bark, 3, 0.7);
    for (std::size_t panel = 0; panel + 1 < Ribs.size(); ++panel) {
        const Point from = Ribs[panel];
        const Point to = Ribs[panel + 1];
        pen.Shape(Outline("M0,-144")
                      .BendTo({from.x * 0.75, -136}, from)
                      .BendTo(Lerp(from, to, 0.5) + Point{0, 14}, to)
                      .BendTo({to.x * 0.75, -136}, {0, -144}),
                  panel % 2 == 0 ? cloth : Cream, 0.85);
    }
    pen.Circle(0, -147, 5, Gold, 0.7);
}

const Prop Barrel(84, 100, [](ScenePen& pen) {
    pen.Shape("M-31,0Q-48,-46 -31,-92H31Q48,-46 31,0Z", Mix(Wood, Bark, 0.4));
    pen.Line("M-12,0Q-19,-46 -12,-92M12,0Q19,-46 12,-92", 0.5);
    pen.Rect(-39, -74, 78, 8, Stone, 3, 0.75);
    pen.Rect(-39, -26, 78, 8, Stone, 3, 0.75);
    pen.Rect(-34, -96, 68, 8, Wood, 4, 0.85);
    pen.Offer("barrel", {0, -95}, OverEdge, {.standIn = pen.Pick({Lantern, Pumpkin, Jar})});
});

const Prop Crate(88, 70, [](ScenePen& pen) {
    // Offered ahead of the boards, with a sink of 14, so the front of the crate hides the lower
    // part.
    pen.Offer("crate", {0, -48}, {Pose::Loaf, Pose::Curl}, {.sink = 14, .standIn = FruitHeap});
    pen.Rect(-41, -48, 82, 48, Wood);
    pen.Line("M-41,-32h82M-41,-16h82", 0.55);
    for (const int side : {-1, 1}) {
        pen.Rect(37.5 * side - 5.5, -48, 11, 48, Tint(Wood, 0.25), 2, 0.8);
    }
});

const Prop CargoBox(84, 76, [](ScenePen& pen) {
    const Colour boards = pen.Pick({Wood, Timber, Tint(Teal, 0.2), Copper});
    pen.Rect(-40, -74, 80, 74, boards);
    pen.Rect(-30, -64, 60, 54, Shade(boards, 0.14), 1, 0.6);
    pen.Line("M-10,-64v54M10,-64v54", 0.4);
    pen.Shape("M-30,-10v-10L22,-64h8v10L-22,-10Z", boards, 0.6);
    pen.Offer("cargo", {0, -73}, Seated, {.standIn = pen.Pick({Bird, Lantern, Bottle})});
});

const Prop Sack(70, 84, [](ScenePen& pen) {
    pen.Shape("M-26,0C-42,-14 -30,-52 -11,-64L-19,-80Q0,-74 19,-80L11,-64C30,-52 42,-14 26,0Z",
              pen.Pick({Sand, Tint(Wood, 0.3)}));
    pen.Rod("M-12,-63h24", Clay, 2, 0.6);
    pen.Circle(0, -28, 14, Cream, 0.5);
    pen.Fill(Star(0, -28, 9), pen.AnyBold());
});

const Prop Trunk(124, 70, [](ScenePen& pen) {
    // Starts at -20, well below the top of the trunk at -64, and the trunk is painted over it, so
    // just what rises above the lid line shows.
    pen.Offer("trunk", {0, -20}, Upright, {.slide = 26, .sink = 16});
    pen.Rect(-60, -64, 120, 64, pen.Pick({Teal, Clay, Plum}), 9);
    pen.Line("M-60,-42h120", 0.8);
    for (const int side : {-1, 1}) {
        pen.Rect(36 * side - 6, -64, 12, 64, Wood, 1, 0.7);
    }
    pen.Rect(-8, -49, 16, 18, Gold, 4, 0.7);
});

const Prop Suitcase(70, 58, [](ScenePen& pen) {
    pen.Rod("M-11,-46v-9h22v9", Bark, 3, 0.65);
    DrawCase(pen, 34, 0, 46);
});

const Prop Luggage(104, 96, [](ScenePen& pen) {
    DrawCase(pen, 50, 0, 34);
    DrawCase(pen, 41, -34, 28);
    // The cases end at -34 and -62, so the spot at -61 rests on the upper one with an overlap of
    // 1.
    pen.Offer("luggage", {0, -61}, Seated, {.standIn = Hatbox});
});

const Prop Parcel(50, 50, [](ScenePen& pen) {
    const Colour paper = pen.Pick({Clay, Teal, Gold, Plum, Blue});
    pen.Rect(-22, -36, 44, 36, paper, 3, 0.85);
    pen.Rect(-4, -36, 8, 36, Cream, 0, 0.5);
    pen.Shape("M0,-36C-24,-58 -22,-32 0,-36C22,-32 24,-58 0,-36Z", Cream, 0.65);
});

const Prop Logs(120, 84, [](ScenePen& pen) {
    pen.Offer("logs", {0, -34}, Upright, {.slide = 22, .sink = 22});
    for (int row = 0; row < 3; ++row) {
        for (int log = 0; log < 4 - row; ++log) {
            // Rows hold 4, 3 and 2 logs, centred by the half count: -45 to 45, then -30 to 30,
            // then -15 and 15. A rise of 26 with a radius of 15 lets the rows nest so that they
            // just touch.
            const Point end{(log - (3 - row) / 2.0) * 30, -15 - row * 26};
            pen.Circle(end.x, end.y, 15, Bark, 0.85);
            pen.Circle(end.x, end.y, 10.5, Sand, 0);
            pen.Circle(end.x, end.y, 5, NoFill, 0.45, Bark);
        }
    }
});

const Prop Basket(90, 60, [](ScenePen& pen) {
    pen.Offer("basket", {0, -14}, Seated,
              {.sink = 10, .standIn = !pen.isIndoors || pen.Chance(0.5) ? BasketOfFruit : BasketOfWool});
    pen.Shape("M-43,-30H43L36,-4Q35,0 30,0H-30Q-35,0 -36,-4Z", Wood);
    pen.Line("M-38,-19h76M-35,-9h70", 1.2, Mix(Wood, Bark, 0.5));
    pen.Line("M-24,-26v23M-8,-26v23M8,-26v23M24,-26v23", 0.45);
    pen.Rect(-46, -35, 92, 9, Tint(Wood, 0.3), 4.5, 0.85);
});

const Prop Carton(96, 66, [](ScenePen& pen) {
    constexpr Colour Card = Hex(0xe2b681);
    pen.Shape("M-38,-50L-54,-66 -26,-62 -20,-50ZM38,-50L54,-66 26,-62 20,-50Z", Shade(Card, 0.12), 0.8);
    // Two spots share the box: this one is hidden up to -51 by the front painted next, while the
    // later one hangs over the finished edge.
    pen.Offer("in carton", {0, -8}, Upright, {.sink = 6});
    pen.Rect(-38, -51, 76, 51, Card, 2);
    pen.Rect(6, -28, 24, 17, Cream, 2, 0.5);
    pen.Line("M-24,-12v-16l-5,6m5,-6l5,6", 0.6);
    pen.Offer("carton", {0, -51}, OverEdge);
});

const Prop Bucket(46, 54, [](ScenePen& pen) {
    pen.Line("M-19,-36C-19,-60 19,-60 19,-36", 0.7);
    const Colour tin = pen.Pick({Stone, Teal, Clay, Gold});
    pen.Shape("M-20,-36H20L15,0H-15Z", tin, 0.85);
    pen.Rect(-22, -39, 44, 6, Tint(tin, 0.3), 3, 0.7);
    pen.Line("M-16,-12h32", 0.45);
});

const Prop Bicycle(108, 76, [](ScenePen& pen) {
    for (const int side : {-1, 1}) {
        pen.Circle(32 * side, -22, 21, NoFill, 1.5);
        // One path draws both spokes: across, back to the hub and up by 20, then down 40. For the
        // left wheel that is -52 to -12 and then -42 to -2.
        pen.Line(Svg("M{},-22h40m-20,-20v40", 32 * side - 20), 0.35);
    }
    pen.Rod("M-32,-22L-14,-52 0,-22 24,-52H-14M-32,-22H0M32,-22L21,-66 10,-68", pen.AnyBold(), 3, 0.6);
    pen.Ellipse(-16, -58, 10, 4, Bark, 0.7);
    pen.Circle(34, -66, 6, Clay, 0.6);
    pen.Circle(44, -66, 6, Gold, 0.6);
    pen.Rect(26, -64, 24, 17, Wood, 3, 0.7);
});

const Prop ParkBench(140, 84, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Teal, Wood, Clay, Pine});
    // Precedes the posts and slats, so they cross in front of it. The second spot comes after the
    // back but before the seat plank, whose edge then overlaps the sitter.
    pen.Offer("behind bench", {0, -10}, Upright, {.slide = 60});
    for (const int side : {-1, 1}) {
        pen.Rod(Svg("M{},0V-78", 54 * side), Slate, 5, 0.8);
    }
    pen.Rect(-66, -82, 132, 13, paint, 3, 0.85);
    pen.Rect(-66, -63, 132, 13, paint, 3, 0.85);
    pen.Offer("bench", {0, -36}, Lounging, {.slide = 18});
    pen.Rect(-70, -38, 140, 11, Tint(paint, 0.15), 4, 0.9);
});

const Prop Snowman(76, 116, [](ScenePen& pen) {
    pen.Rod("M-20,-56l-20,-16M20,-56l20,-18", Bark, 2, 0.5);
    pen.Circle(0, -30, 32, Snow);
    pen.Circle(0, -74, 22, Snow);
    const Colour wool = pen.AnyBold();
    pen.Shape("M8,-56l4,26 11,-3 -5,-25Z", wool, 0.7);
    pen.Rect(-20, -61, 40, 9, wool, 4, 0.75);
    pen.Line("M-8,-79h0M8,-79h0M-3,-38h0M-3,-24h0", 1.8);
    pen.Shape("M0,-75l-17,4 17,3Z", Flame, 0.5);
    pen.Rect(-13, -114, 26, 22, Slate, 3, 0.8);
    pen.Rect(-21, -95, 42, 6, Slate, 3, 0.8);
});

/// Nothing but room for a cat to be seen whole in.
const Prop OpenFloor(100, 10, [](ScenePen& pen) {
    pen.Offer("floor", {0, 0}, Roaming, {.standIn = pen.isIndoors ? Yarn : Bird});
});

} // namespace bake::levels
