/*
 * Turns the accessory named in a cat's look into a costume with at most one layer filled.
 * AccessoryOf only picks the depth, which is face, collar or hat; the layer it returns draws
 * later, when the head's painter calls it. The drawing function behind that layer then checks the
 * accessory again to choose the shape. Coordinates are in the head's frame, with y growing
 * downwards.
 */
#include "bake/cats/accessories.h"

#include "bake/cats/coats.h"

namespace bake {
namespace {

void DrawCollar(Pen& pen, Colour colour) {
    pen.Shape("M-25,20L25,20 23,29Q0,41 -23,29Z", colour, 0.8);
}

void DrawBow(Pen& pen, Point knot, double degrees, Colour colour) {
    const auto placed = pen.At(knot, 1, degrees);
    pen.Shape("M0,0L-14,-8Q-19,0 -14,9ZM0,0L14,-8Q19,0 14,9Z", colour, 0.75);
    pen.Circle(0, 0, 4, Tint(colour, 0.25), 0.7);
}

// Seen from behind, a bandana falls through to the plain collar, and a bell or bow leaves just its
// collar. A scarf looks the same from both sides.
void DrawNeckwear(Pen& pen, const CatLook& look) {
    const bool showsFront = look.pose != Pose::Back;
    if (look.accessory == Accessory::Scarf) {
        // The hanging end goes first so that the wrap drawn after it covers its top.
        pen.Shape("M10,30l3,26 15,-3 -5,-26Z", look.accent);
        pen.Line("M14,47l11,-2.5", 1, Cream);
        pen.Shape("M-28,18Q0,30 28,18Q32,28 25,33Q0,44 -25,33Q-32,28 -28,18Z", look.accent);
    } else if (look.accessory == Accessory::Bandana && showsFront) {
        pen.Shape("M-27,20L27,20Q22,38 0,50Q-22,38 -27,20Z", look.accent);
        for (const Point dot : {Point{-11, 35}, Point{0, 41}, Point{11, 35}}) {
            pen.Circle(dot.x, dot.y, 2, Cream, 0);
        }
    } else {
        DrawCollar(pen, look.accent);
    }
    if (look.accessory == Accessory::Bell && showsFront) {
        // Slides with the head: at a turn of 1 the bell hangs at x = 4, at -1 at x = -4.
        pen.Circle(look.turn * 4, 39, 6, Gold, 0.7);
        pen.Line(Svg("M{},40v4", look.turn * 4), 0.5);
    }
    if (look.accessory == Accessory::Bow && showsFront) {
        DrawBow(pen, {look.turn * 4, 38}, 0, look.accent);
    }
}

void DrawGlasses(Pen& pen, const CatLook& look) {
    const Colour frame = IsDark(FurColour(look.coat)) ? Gold : Shade(look.accent, 0.45);
    for (const int side : {-1, 1}) {
        pen.Circle(16 * side, 2, 11.5, NoFill, 0.9, frame);
    }
    pen.Line("M-5,0q5,-3 10,0", 0.8, frame);
}

void DrawHeadwear(Pen& pen, const CatLook& look) {
    if (look.accessory == Accessory::Flower) {
        pen.Shape(Rosette(20, -25, 7.5, 5), look.accent, 0.7);
        pen.Circle(20, -25, 3.6, Cream, 0.5);
    } else if (look.accessory == Accessory::Ribbon) {
        DrawBow(pen, {-10, -30}, -14, look.accent);
    } else if (look.accessory == Accessory::Beanie) {
        // Pompom, cap, then brim: each covers the lower edge of the one before.
        pen.Shape(Rosette(0, -52, 5, 7), Cream, 0.7);
        pen.Shape("M-17,-28C-17,-54 17,-54 17,-28Z", look.accent);
        pen.Rect(-20, -33, 40, 10, Tint(look.accent), 5, 0.8);
    } else {
        pen.Shape("M-13,-28L2,-60L14,-28Q0,-22 -13,-28Z", look.accent, 0.85);
        pen.Line("M-7,-36l15,3M-2,-46l8,2", 0.9, Cream);
        pen.Circle(2, -60, 4, Cream, 0.7);
    }
}

} // namespace

Costume AccessoryOf(const CatLook& look) {
    switch (look.accessory) {
    case Accessory::None: return {};
    // The look is captured by value because the layer is called after this function has returned,
    // when a reference to the caller's look might no longer hold.
    case Accessory::Glasses: return {.face = [look](Pen& pen) { DrawGlasses(pen, look); }};
    case Accessory::Bell:
    case Accessory::Bow:
    case Accessory::Scarf:
    case Accessory::Bandana: return {.collar = [look](Pen& pen) { DrawNeckwear(pen, look); }};
    // Flower, Beanie, Ribbon and PartyHat end up here. DrawHeadwear draws the party hat for
    // whatever it doesn't test for, so a new accessory without its own case would appear as one.
    default: return {.hat = [look](Pen& pen) { DrawHeadwear(pen, look); }};
    }
}

} // namespace bake
