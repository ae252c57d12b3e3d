/*
 * Draws small animals as props about an origin near their feet, with y negative upwards. Those
 * seen from the side face left. Legs, beaks and limbs that tuck under a body are drawn before it,
 * so the body's outline hides where they join, while eyes and fine lines go on top. Where a colour
 * is picked for parts that must match, it is picked once and kept.
 */
#include "bake/levels/props/animals.h"

namespace bake::levels {

const Prop Bird(36, 28, [](ScenePen& pen) {
    pen.Line("M-2,0v-6M3,0v-6", 0.5);
    pen.Shape("M-11,-19l-7,2 7,3Z", Gold, 0.5);
    pen.Shape("M-12,-16C-12,-28 2,-28 3,-17L18,-19C14,-2 -12,0 -12,-16Z", pen.Pick({Cream, Blue, Clay}), 0.7);
    pen.Circle(-6, -19, 1.4, Ink, 0);
    pen.Line("M-1,-13q5,5 10,-1", 0.45);
});

const Prop Gull(54, 46, [](ScenePen& pen) {
    pen.Line("M-3,0v-12M5,0v-12", 0.7, Clay);
    pen.Shape("M-18,-38l-11,3 11,3Z", Gold, 0.5);
    pen.Shape("M-19,-35C-19,-48 -3,-48 -3,-30L26,-24C14,-4 -22,-4 -19,-35Z", White, 0.8);
    pen.Shape("M-6,-27Q10,-32 27,-23Q6,-10 -6,-27Z", Mix(Stone, Blue, 0.4), 0.6);
    pen.Circle(-12, -38, 1.5, Ink, 0);
});

const Prop Hen(52, 48, [](ScenePen& pen) {
    pen.Line("M-4,0v-9M5,0v-9", 0.7);
    // The comb comes before the body, so that the head covers its lower part and only the top
    // shows.
    pen.Shape(Rosette(-12, -42, 3.5, 4), Clay, 0.5);
    pen.Shape("M-19,-35l-7,3 7,3Z", Gold, 0.5);
    pen.Shape("M-20,-32C-20,-44 -4,-44 -3,-28Q8,-26 19,-38C28,-4 -22,4 -20,-32Z", pen.Pick({Cream, Wood}), 0.8);
    pen.Circle(-13, -33, 1.5, Ink, 0);
    pen.Line("M-4,-20q8,8 15,-2", 0.5);
});

const Prop Duck(32, 30, [](ScenePen& pen) {
    pen.Shape("M-14,-22l-6,2 6,3Z", Clay, 0.6);
    pen.Shape("M-10,-14C-18,-4 -8,0 0,0C12,0 16,-8 15,-18Q8,-12 0,-15Z", Gold, 0.75);
    // The head goes over both the body and the root of the beak, which starts at x -14, right at
    // the edge of the circle.
    pen.Circle(-6, -21, 8, Gold, 0.75);
    pen.Circle(-8, -22, 1.4, Ink, 0);
});

const Prop Owl(40, 52, [](ScenePen& pen) {
    const Colour plumage = pen.Pick({Bark, Mix(Stone, Plum, 0.3)});
    pen.Shape("M-18,-32C-18,-56 18,-56 18,-32C22,-8 12,-2 0,-2C-12,-2 -22,-8 -18,-32Z", plumage, 0.85);
    pen.Ellipse(0, -15, 10, 11, Sand, 0);
    pen.Line("M-6,-18q2,3 4,0M2,-18q2,3 4,0M-2,-11q2,3 4,0", 0.4);
    for (const int side : {-1, 1}) {
        pen.Circle(8 * side, -35, 7.5, Cream, 0.55);
        pen.Circle(8 * side, -35, 3, Ink, 0);
        pen.Line(Svg("M{},0v-3", 6 * side), 1.4, Gold);
    }
    // The eyes reach to within 0.5 of the middle on each side. The beak is drawn after them, so it
    // lies over their inner rims.
    pen.Shape("M-3,-31h6l-3,7Z", Gold, 0.5);
});

const Prop Hedgehog(50, 30, [](ScenePen& pen) {
    pen.Shape("M-10,-20L-25,-6Q-16,1 -4,0Z", Sand, 0.7);
    // The spines cover the back of the face drawn above, so their jagged front edge forms the
    // hairline.
    pen.Shape("M-10,0L-13,-14 -12,-24 -5,-22 -1,-30 5,-24 12,-28 14,-20 22,-20 20,-12 26,-8 20,0Z", Shade(Bark, 0.1),
              0.75);
    pen.Line("M-2,-14l4,-4M8,-8l5,-4M8,-17l3,-3", 0.5, Sand);
    pen.Circle(-25, -6, 2, Ink, 0);
    pen.Circle(-16, -9, 1.3, Ink, 0);
});

const Prop Snail(38, 26, [](ScenePen& pen) {
    pen.Line("M-14,-14l-3,-8M-11,-14l2,-8", 0.5);
    pen.Shape("M18,0H-10Q-18,-2 -16,-14Q-10,-18 -8,-8Z", Sand, 0.7);
    pen.Circle(3, -13, 12, pen.Pick({Clay, Plum, Teal}), 0.75);
    // The spiral starts from the centre of the shell at (3, -13), so the two must move together.
    pen.Line("M3,-13a3,3 0 0 1 4,3a7,7 0 1 1 0,-9", 0.5, Cream);
});

const Prop Crab(48, 30, [](ScenePen& pen) {
    pen.Line("M-12,-7l-9,7M12,-7l9,7M-8,-4l-5,5M8,-4l5,5M-5,-18v-6M5,-18v-6", 0.7);
    for (const int side : {-1, 1}) {
        // Claw and eye are written once for the right and flipped for the left. The frame ends
        // with each pass, so the shell below is drawn unmirrored, over the roots of claws and
        // legs.
        const auto mirrored = pen.Mirrored(side);
        pen.Shape("M13,-14C26,-12 28,-26 22,-30L19,-22 14,-28Q9,-22 13,-14Z", Clay, 0.65);
        pen.Circle(5, -25, 3, White, 0.5);
        pen.Circle(5, -25, 1.2, Ink, 0);
    }
    pen.Ellipse(0, -11, 15, 9, Clay, 0.75);
    pen.Line("M-4,-11q4,4 8,0", 0.45);
});

const Prop Fish(50, 28, [](ScenePen& pen) {
    const Colour scales = pen.Pick({Gold, Clay, Blue, Rose, Flame});
    // Body and tail are a single outline, so no line divides them. The stripes are a tint of the
    // same pick and suit whichever colour comes up.
    pen.Shape("M-24,-14Q-6,-36 13,-16L24,-25V-3L13,-12Q-6,8 -24,-14Z", scales, 0.75);
    pen.Line("M-6,-21q4,7 0,14M2,-19q3,5 0,10", 0.7, Tint(scales, 0.7));
    pen.Circle(-15, -16, 1.8, Ink, 0);
});

const Prop Butterfly(36, 30, [](ScenePen& pen) {
    // Picked outside the loop, because a pick for each side could give wings of two colours.
    const Colour wings = pen.Pick({Gold, Rose, Blue, Cream});
    for (const int side : {-1, 1}) {
        const auto mirrored = pen.Mirrored(side);
        pen.Shape("M0,-15C6,-34 24,-28 13,-15C20,-4 6,2 0,-12Z", wings, 0.6);
        pen.Circle(10, -21, 2.4, Clay, 0);
    }
    pen.Line("M0,-21v13M-4,-27l4,6 4,-6", 0.7);
});

const Prop FlyingBird(60, 34, [](ScenePen& pen) {
    pen.Shape("M-20,-13l-9,2 9,3Z", Gold, 0.5);
    // The far wing goes before the body and the near wing after it, which puts the body between
    // them. The stone colour sets the far one back.
    pen.Shape("M2,-14Q2,-28 -6,-35Q12,-32 14,-12Z", Stone, 0.6);
    pen.Shape("M-21,-11C-18,-22 -8,-18 -2,-15L30,-16 24,-8C6,2 -16,0 -21,-11Z", White, 0.75);
    pen.Shape("M-4,-12Q4,-30 22,-34Q16,-14 8,-8Z", White, 0.65);
    pen.Circle(-14, -13, 1.4, Ink, 0);
});

} // namespace bake::levels
