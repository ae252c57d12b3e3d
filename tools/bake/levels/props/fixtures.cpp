/*
 * Paints the built-in pieces of a room, where each Prop pairs a width and height with a lambda
 * that draws it on a ScenePen. The origin lies on the floor at the middle of the piece and y falls
 * as things rise, so a top at -322 is 322 up. Strokes run from back to front, and a spot passed to
 * Offer belongs between the strokes before it and those after, so moving a line changes what hides
 * what. Props named inside a lambda are looked up when it runs, which lets Fireplace use Campfire
 * from further down.
 */
#include "bake/levels/props/fixtures.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {

const Prop Fireplace(196, 310, [](ScenePen& pen) {
    pen.Rect(-68, -322, 136, 190, Brick, 0);
    DrawBricks(pen, {-66, -316, 68, -140}, Brick);
    pen.Rect(-34, -302, 68, 76, Gold, 4);
    DrawPainting(pen, -26, -294, 52, 60);
    pen.Rect(-88, -136, 176, 136, Brick);
    DrawBricks(pen, {-86, -132, 88, 0}, Brick, 0.4);
    pen.Shape("M-58,0V-58a58,50 0 0 1 116,0V0Z", Cream);
    // The dark arch is 12 narrower than the pale one at either side and 11 lower at the crown,
    // which leaves the surround showing.
    pen.Shape("M-46,0V-58a46,39 0 0 1 92,0V0Z", Shade(Bark, 0.6));
    pen.Put(Campfire, 0, -4);
    // Painted after the fire so that the slab, whose top is at -7, covers the lower edge of the
    // logs.
    pen.Rect(-96, -7, 192, 10, Stone);
    pen.Rect(-98, -147, 196, 13, Wood, 4);
    // Headroom of 72 above -147 ends at -219, short of the picture frame, whose lower edge is at
    // -226.
    Shelve(pen, -94, 94, -147, {MantelClock, Lantern, Photo, Cactus, Books, Bouquet}, 72);
});

const Prop Campfire(70, 78, [](ScenePen& pen) {
    pen.Shape("M-24,-10C-40,-36 -18,-42 -16,-58Q-8,-52 -7,-44Q-4,-64 6,-74C8,-52 40,-40 24,-10Z", Flame, 0.7);
    pen.Fill("M-11,-10C-20,-26 -2,-30 1,-44C6,-30 20,-26 11,-10Z", Lamplight);
    pen.Rod("M-28,-5L26,-13M-24,-14L28,-5", Bark, 9, 0.8);
});

const Prop Stove(116, 300, [](ScenePen& pen) {
    pen.Rect(-17, -322, 34, 70, Stone, 0);
    pen.Shape("M-26,-262H26L56,-218H-56Z", Copper);
    pen.Rect(-59, -220, 118, 13, Wood, 4);
    DrawLegs(pen, 44, 10, Slate);
    pen.Rect(-56, -100, 112, 92, pen.Pick({Cream, Clay, Teal}), 8);
    pen.Rect(-42, -68, 84, 50, Gloom, 8, 0.8);
    pen.Rect(-36, -62, 72, 38, Gold, 5, 0);
    pen.Put(Loaf, 0, -26);
    // Zero-length strokes come out as dots as wide as the line, which depends on round line caps.
    pen.Line("M-36,-85h0M-12,-85h0M12,-85h0M36,-85h0", 3.2);
    pen.Rect(-58, -107, 116, 9, Slate);
    pen.Put(Saucepan, -27, -107);
    pen.Put(Teapot, 28, -107, 0.95);
    pen.Line("M-32,-148q-8,-9 0,-17t0,-17M-19,-150q-7,-8 0,-15", 1.3, White);
});

const Prop Counter(190, 170, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Sage, Tint(Blue), Tint(Teal)});
    pen.Rect(-92, -98, 184, 98, paint);
    DrawPanel(pen, -84, -86, 52, 76, paint, {0.82, 0.25});
    // Knobs at 0.82 and 0.18 of the width put the two handles side by side where the doors meet,
    // at about -41 and -19.
    DrawPanel(pen, -28, -86, 52, 76, paint, {0.18, 0.25});
    for (int row = 0; row < 3; ++row) {
        DrawPanel(pen, 30, row * 26 - 86, 54, 23, paint);
    }
    pen.Rect(-96, -107, 192, 11, Wood);
    pen.Rod("M-70,-108v-30a12,12 0 0 1 24,0", Stone, 4, 0.75);
    // Covers the foot of the tap. The sink ends at x 14, so the clutter along the worktop starts
    // at 16.
    pen.Rect(-78, -111, 92, 38, Cream, 8);
    pen.Offer("sink", {-22, -111}, OverEdge);
    Shelve(pen, 16, 94, -107, KitchenClutter, 62);
});

const Prop Fridge(100, 250, [](ScenePen& pen) {
    DrawLegs(pen, 34, 8, Slate);
    pen.Rect(-47, -196, 94, 190, pen.Pick({Tint(Teal, 0.45), Rose, Cream}), 18);
    pen.Line("M-47,-134h94", 0.9);
    pen.Rod("M-33,-170v22M-33,-118v34", Cream, 3, 0.7);
    DrawPainting(pen, -5, -116, 34, 38);
    // Sits on the middle of the picture's top edge, since -5 plus half of 34 is 12, like a magnet
    // holding it up.
    pen.Circle(12, -116, 4, Clay, 0.5);
    pen.Circle(20, -165, 6, Gold, 0.6);
    pen.Shape(Star(0, -172, 8), Clay, 0.5);
    pen.Offer("fridge", {0, -196}, {Pose::Loaf, Pose::Drape, Pose::Curl}, {.standIn = PottedPlant});
});

const Prop Bath(220, 235, [](ScenePen& pen) {
    pen.Rod("M-88,-80V-206q0,-22 24,-22t26,16", Gold, 4, 0.8);
    pen.Shape("M-54,-198a17,15 0 0 1 34,0Z", Gold, 0.8);
    pen.Line("M-47,-188l-3,12M-37,-186v14M-27,-188l3,12M-52,-164l-2,10M-37,-160v10M-22,-164l2,10", 0.8, Teal);
    for (const Point bubble : {Point{20, -150}, {60, -146}, {44, -172}}) {
        pen.Circle(bubble.x, bubble.y, pen.Between(5, 9), Tint(Sky), 0.5);
    }
    // The bather comes before the foam and the tub, which hide the lower part. Offered after them,
    // it would be in front of the bath.
    pen.Offer("in bath", {0, -64}, Upright, {.slide = 30, .sink = 10});
    for (const int x : {-62, 66, -20, 26}) {
        // Puffs more than 50 from the middle are 20 high and the inner two 12, which keeps the
        // bather in view.
        pen.Shape(pen.Puff(x, -88, 26, std::abs(x) > 50 ? 20 : 12, 8), White, 0.7);
    }
    pen.Put(Duck, 70, -106);
    DrawLegs(pen, 62, 20, Gold);
    pen.Shape("M-100,-80H100C100,-30 84,-14 54,-14H-54C-84,-14 -100,-30 -100,-80Z", pen.Pick({Cream, Rose}));
    pen.Line("M-82,-60q3,22 18,30", 1.3, White);
    pen.Rect(-108, -89, 216, 13, Cream, 6);
    pen.Rect(34, -91, 38, 54, Teal, 4, 0.8);
    pen.Line("M37,-48h32M37,-55h32", 0.7, Cream);
    pen.Offer("bath", {-8, -89}, OverEdge);
});

const Prop Basin(96, 240, [](ScenePen& pen) {
    pen.Ellipse(0, -190, 36, 46, Gold);
    pen.Ellipse(0, -190, 28, 38, Tint(Sky), 0.6);
    pen.Line("M-14,-192l20,-20M-10,-178l24,-24", 1, White);
    pen.Shape("M-20,0L-12,-70H12L20,0Z", Cream);
    pen.Rod("M0,-98v-16q0,-8 12,-5", Gold, 3, 0.7);
    pen.Offer("basin", {4, -88}, Tucked);
    pen.Put(Brushes, -36, -98, 0.7);
    pen.Shape("M-44,-92H44Q40,-60 0,-60Q-40,-60 -44,-92Z", Cream);
    pen.Rect(-48, -99, 96, 10, Cream, 5);
});

const Prop Washer(108, 180, [](ScenePen& pen) {
    pen.Rect(-52, -116, 104, 116, Cream, 9);
    pen.Line("M-52,-92h104", 0.7);
    pen.Circle(34, -104, 5, Clay, 0.6);
    pen.Rect(-42, -109, 30, 9, Sky, 2, 0.5);
    pen.Circle(0, -47, 35, Stone);
    pen.Circle(0, -47, 26, Teal, 0.8);
    pen.Fill(pen.Puff(0, -36, 16, 8, 7), Cream);
    pen.Line("M-15,-56q4,-9 13,-10", 1, Cream);
    Shelve(pen, -52, 52, -116, {Towels, Bottle, Jar}, 60);
});

const Prop Boiler(110, 300, [](ScenePen& pen) {
    // Starts at -150, behind a tank whose top is at -170, so the joint is hidden, and runs up to
    // ceiling height.
    pen.Rod("M0,-150V-250h34V-322", Stone, 20);
    DrawLegs(pen, 34, 16, Slate);
    pen.Rect(-50, -170, 100, 158, Copper, 34);
    pen.Line("M-50,-124h100M-50,-100h100", 0.6);
    pen.Line("M-36,-112h0M-12,-112h0M12,-112h0M36,-112h0", 1.6);
    pen.Circle(0, -146, 14, Cream, 0.8);
    pen.Line("M0,-146l7,-7", 0.7, Clay);
    pen.Rect(-28, -82, 56, 50, Slate, 9);
    pen.Line("M-14,-70v26M0,-70v26M14,-70v26", 2.2, Gold);
});

const Prop Stairs(170, 300, [](ScenePen& pen) {
    constexpr int Steps = 9;
    // Nine steps of 18.7 by 35.5 come to 168.3 across and 319.5 up, which matches the 168 of the
    // base and stops just under a ceiling at 322. Change Steps or Step together to keep both sums.
    constexpr Point Step{18.7, -35.5};
    Outline flight = "M84,0H-84";
    for (int step = 0; step < Steps; ++step) {
        flight.LineTo(flight.End() + Point{0, Step.y});
        flight.LineTo(flight.End() + Point{Step.x, 0});
    }
    pen.Shape(flight.Close(), Mix(Wood, Cream, 0.4));
    DrawDoor(pen, 38, 0, Teal);
    for (int step = 0; step < Steps; ++step) {
        const Point tread = Point{-89, -37.5} + Step * step;
        pen.Rod(Polyline({tread + Point{11, 0}, tread + Point{11, -52}}), Cream, 2, 0.6);
        pen.Rect(tread.x, tread.y, 26, 7, Bark, 2, 0.75);
    }
    // Falls 288 over 152, nearly the slope of Step, so the rail stays level with the tops of the
    // balusters.
    pen.Rod("M-82,-84L70,-372", Bark, 6, 0.8);
});

} // namespace bake::levels
