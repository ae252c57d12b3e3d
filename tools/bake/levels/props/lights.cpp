/*
 * Draws lamps, candles and strings of things that hang between two points. The hanging helpers
 * move the pen to the point of suspension and draw downwards from there, while the props stand on
 * y = 0 and rise to negative y. Glows go down before the solid parts in the helpers and in the
 * lamps that carry their own flame or shade. DrawGarland spaces its items along the same curve as
 * its string and hands lanterns and washing to helpers.
 */
#include "bake/levels/props/lights.h"

namespace bake::levels {
namespace {

// Room for one item, in scene units. Pennants and bulbs share the default.
double SpacingOf(Garland garland) {
    switch (garland) {
    case Garland::Lanterns: return 56;
    case Garland::Washing: return 66;
    default: return 31;
    }
}

// Hangs one garment with its top edge on the line at `peg`. The pegs are drawn last, as they
// straddle that edge.
void DrawWashing(ScenePen& pen, Point peg, double degrees) {
    const auto placed = pen.At(peg, 0.85, degrees);
    pen.Shape(pen.Deal({"M-20,0H20L34,16 25,26 19,21V58H-19V21L-25,26 -34,16Z", "M-20,0H20L24,66H5L0,24 -5,66H-24Z",
                        "M-26,0H26V58H-26Z", "M-13,0H13L12,20 28,62Q0,70 -28,62L-12,20Z"}),
              pen.AnyAccent(), 0.85);
    pen.Line("M-11,14h22", 1.2, Cream);
    pen.Line("M-11,-5v9M11,-5v9", 1.3, Bark);
}

} // namespace

void DrawPaperLantern(ScenePen& pen, double x, double y, Colour colour, double scale) {
    const auto placed = pen.At(x, y, scale);
    pen.Glow(0, 20, 34);
    // The lantern's body covers the middle of this bar, leaving 4 showing at either end as caps.
    pen.Rect(-6, 0, 12, 38, Bark, 2, 0.6);
    pen.Ellipse(0, 19, 17, 15, colour, 0.75);
    pen.Ellipse(0, 19, 8, 15, Lamplight, 0.4);
}

void DrawPendant(ScenePen& pen, double x, double y, double drop) {
    pen.Line(Svg("M{},{}v{}", x, y, drop), 0.8);
    // From here on the origin is the lower end of the cord, so the cord itself must be drawn
    // first.
    const auto placed = pen.At(x, y + drop);
    pen.Glow(0, 26, 70);
    pen.Circle(0, 25, 9, Lamplight, 0.7);
    // Coming last, the shade hides the end of the cord and the upper part of the bulb.
    pen.Shape("M-29,23a29,26 0 0 1 58,0Z", pen.Deal({Clay, Gold, Teal, Blue, Plum, Leaf}));
}

void DrawGarland(ScenePen& pen, Point from, Point to, double sag, Garland garland) {
    // A parabola with its full sag halfway. The string below follows it exactly: a quadratic curve
    // reaches only half as far as its control point, hence 2 * sag there.
    const auto along = [&](double share) { return Lerp(from, to, share) + Point{0, sag * 4 * share * (1 - share)}; };
    pen.Line(Outline().MoveTo(from).BendTo(Lerp(from, to, 0.5) + Point{0, 2 * sag}, to), 0.6);
    // Measured along the straight line, not the sagging one. Lanterns over 300 give 300 / 56, cut
    // to 5; a short string still gets 2.
    const int count = std::max(2, static_cast<int>(Distance(from, to) / SpacingOf(garland)));
    for (int index = 0; index < count; ++index) {
        // An item takes the middle 80 percent of its share, which leaves gaps between neighbours.
        const Point start = along((index + 0.1) / count);
        const Point middle = along((index + 0.5) / count);
        const Point end = along((index + 0.9) / count);
        switch (garland) {
        case Garland::Pennants:
            pen.Shape(Polygon({start, end, middle + Point{0, 25}}),
                      pen.Deal({Clay, Rose, Gold, Sage, Teal, Blue, Plum, Cream}), 0.6);
            break;
        case Garland::Lanterns: DrawPaperLantern(pen, middle.x, middle.y, pen.Deal({Gold, Clay, Rose}), 0.9); break;
        case Garland::Bulbs:
            pen.Ellipse(middle.x, middle.y + 8, 5.5, 7.5, index % 3 == 0 ? Flame : Lamplight, 0.55);
            break;
        case Garland::Washing:
            // Tilts the garment with the string. Since atan stays within 90 degrees either way,
            // washing hangs upright even when `from` lies to the right of `to`.
            DrawWashing(pen, middle, std::atan((end.y - start.y) / (end.x - start.x)) * 180 / Pi);
            break;
        }
    }
}

const Prop Lantern(30, 54, [](ScenePen& pen) {
    pen.Glow(0, -22, 38);
    const Colour metal = pen.Pick({Clay, Teal, Slate});
    pen.Circle(0, -47, 6, NoFill, 0.7);
    pen.Rect(-11, -35, 22, 31, Lamplight, 4, 0.8);
    pen.Fill("M0,-28C8,-18 5,-10 0,-10C-5,-10 -8,-18 0,-28Z", Flame);
    // Roof and foot overlap the glass and cover its top and bottom edges.
    pen.Shape("M-14,-34L-6,-43H6L14,-34Z", metal, 0.8);
    pen.Rect(-14, -6, 28, 6, metal, 2, 0.8);
});

const Prop Candle(26, 48, [](ScenePen& pen) {
    pen.Glow(0, -40, 26);
    pen.Rect(-5, -33, 10, 28, Cream, 2, 0.7);
    pen.Shape("M0,-48C7,-39 4,-34 0,-34C-4,-34 -7,-39 0,-48Z", Flame, 0.5);
    pen.Shape("M-13,-7H13Q11,0 6,0H-6Q-11,0 -13,-7Z", Gold, 0.7);
});

const Prop TableLamp(46, 70, [](ScenePen& pen) {
    pen.Glow(0, -50, 52);
    // The stem is longer than the gap between base and shade, which both cover its ends.
    pen.Rect(-2, -42, 4, 20, Bark, 1, 0.6);
    pen.Shape("M-8,0C-20,-14 -8,-28 0,-28C8,-28 20,-14 8,0Z", pen.AnyBold(), 0.8);
    pen.Shape("M-13,-69H13L23,-39H-23Z", Lamplight, 0.85);
    pen.Line("M-5,-66l-4,24M5,-66l4,24", 0.5, Wood);
});

const Prop FloorLamp(66, 215, [](ScenePen& pen) {
    pen.Glow(0, -180, 84);
    pen.Rod("M0,-4V-170", Bark, 4, 0.8);
    pen.Shape("M-22,0Q0,-20 22,0Z", Bark);
    // The path stops at the lower right corner; scallops lead back along the hem to the lower
    // left, and closing it adds the left side.
    pen.Shape(Scalloped("M-20,-212H20L33,-164", {-33, -164}, 4, 7).Close(), pen.Pick({Lamplight, Tint(Rose, 0.2)}));
    pen.Line("M-8,-208l-6,40M8,-208l6,40", 0.5, Wood);
});

const Prop StreetLamp(32, 184, [](ScenePen& pen) {
    pen.Rod("M0,-6V-128", Pine, 5, 0.8);
    pen.Shape("M-11,0l4,-24h14l4,24q-11,5 -22,0Z", Pine, 0.8);
    // The lantern's foot hides the top of the post. Its own glow is there by day too, while the
    // pool of light on the ground is for night only.
    pen.Put(Lantern, 0, -126, 1.05);
    if (pen.setting.IsNight()) {
        pen.Glow(0, 0, 110);
    }
});

} // namespace bake::levels
