/*
 * Paints the small crockery, food and bottles that stand on shelves, tables and the stove. They
 * rest on y 0 around x 0, so whoever places one gives just the point it stands on and, if wanted,
 * a scale. Handles, spouts and contents are painted before the vessel, which covers the joints.
 * Colours and sizes vary from one drawing to the next, and a value that several strokes must agree
 * on is drawn once and kept.
 */
#include "bake/levels/props/kitchenware.h"

#include "bake/levels/props/plants.h"

namespace bake::levels {

const Prop Jar(28, 40, [](ScenePen& pen) {
    // Lid and label are measured from this one height. At 30 the lid starts at -36 and the label
    // at about -20; at most 34 plus 6 gives the 40 that the prop declares.
    const double height = pen.Between(26, 34);
    const Colour jam = pen.Pick({Clay, Gold, Plum, Sage, Rose});
    pen.Rect(-13, -height, 26, height, jam, 7, 0.8);
    pen.Rect(-11, -height - 6, 22, 7, pen.Pick({Cream, Wood}), 2, 0.7);
    pen.Rect(-7, -height * 0.66, 14, 12, Cream, 3, 0);
    // Centred on the label, which is 12 high, by adding half of that to its top edge.
    pen.Circle(0, 6 - height * 0.66, 2.6, jam, 0);
});

const Prop Bottle(20, 50, [](ScenePen& pen) {
    pen.Rect(-3, -50, 6, 8, Wood, 1, 0.6);
    pen.Shape("M-9,-3V-24Q-9,-30 -4,-33V-44H4V-33Q9,-30 9,-24V-3Q9,0 6,0H-6Q-9,0 -9,-3Z",
              pen.Pick({Pine, Teal, Plum, Gold, Rose}), 0.8);
    pen.Rect(-6, -20, 12, 12, Cream, 2, 0);
});

const Prop Teapot(54, 40, [](ScenePen& pen) {
    const Colour glaze = pen.AnyAccent();
    pen.Rod("M14,-24C30,-28 28,-6 14,-8", glaze, 3, 0.7);
    pen.Shape("M-14,-8Q-24,-12 -27,-28H-21Q-19,-20 -13,-20Z", glaze, 0.75);
    pen.Circle(0, -35, 3.5, glaze, 0.7);
    // The body comes after the handle, spout and knob because it hides their inner ends.
    pen.Shape("M-10,0C-24,-8 -20,-32 0,-32C20,-32 24,-8 10,0Z", glaze, 0.85);
    pen.Line("M-11,-27h22", 0.55);
    DrawBloom(pen, 0, -14, 7, Cream);
});

const Prop Mug(28, 22, [](ScenePen& pen) {
    const Colour glaze = pen.AnyAccent();
    pen.Rod("M6,-16C17,-17 17,-5 6,-6", glaze, 2, 0.65);
    // Set to the left, from -12 to 8, so that mug and handle together are roughly centred.
    pen.Rect(-12, -21, 20, 21, glaze, 5, 0.8);
    pen.Line("M-8,-13h12", 0.9, Tint(glaze, 0.8));
});

const Prop Plate(42, 42, [](ScenePen& pen) {
    const Colour pattern = pen.Pick({Blue, Teal, Clay});
    // Stands on its edge: a radius of 20 around -20 puts the lowest point at 0.
    pen.Circle(0, -20, 20, Cream, 0.8);
    pen.Circle(0, -20, 14, NoFill, 0.9, pattern);
    pen.Fill(Star(0, -20, 7, 6), pattern);
});

const Prop FruitBowl(52, 38, [](ScenePen& pen) {
    for (const Point fruit : {Point{0, -29}, {-13, -21}, {13, -21}, {0, -18}}) {
        pen.Circle(fruit.x, fruit.y, 8.5, pen.Pick({Clay, Gold, Sage}), 0.7);
    }
    // Covers the lower part of the fruit, which would otherwise seem to float in front of the
    // bowl.
    pen.Shape("M-25,-18H25Q22,0 8,0H-8Q-22,0 -25,-18Z", pen.Pick({Blue, Cream, Teal}), 0.8);
});

const Prop Cake(52, 52, [](ScenePen& pen) {
    pen.Shape("M-10,0L-3,-11H3L10,0Z", Cream, 0.7);
    pen.Rect(-20, -39, 40, 27, pen.Pick({Wood, Bark, Sand}), 5, 0.8);
    // The icing needs no Close, since the scalloped edge runs back to the very point where the
    // path began.
    pen.Shape(Scalloped("M-20,-28V-35Q-20,-40 -15,-40H15Q20,-40 20,-35V-28", {-20, -28}, 4, 5), pen.Pick({Rose, Cream}),
              0.7);
    pen.Rect(-25, -14, 50, 5, Cream, 2, 0.7);
    pen.Circle(0, -45, 4.5, Clay, 0.7);
});

const Prop Cupcake(30, 36, [](ScenePen& pen) {
    pen.Shape("M-13,-15C-18,-26 -6,-26 0,-32C6,-26 18,-26 13,-15Z", pen.Pick({Rose, Cream, Sky}), 0.7);
    pen.Shape("M-12,-15H12L8,0H-8Z", pen.AnyBold(), 0.7);
    pen.Line("M-4,-13v11M4,-13v11", 0.4);
    pen.Circle(0, -33, 3.2, Clay, 0.5);
});

const Prop Loaf(48, 24, [](ScenePen& pen) {
    pen.Shape("M-22,-3C-27,-29 27,-29 22,-3Q22,0 18,0H-18Q-22,0 -22,-3Z", Wood, 0.8);
    pen.Line("M-12,-15l4,6M-2,-17l4,7M8,-16l4,6", 0.9, Cream);
});

const Prop Saucepan(52, 36, [](ScenePen& pen) {
    const Colour enamel = pen.Pick({Clay, Teal, Gold});
    // Runs right through the pan, whose sides at -19 and 19 cover all but a stub of 5 at either
    // end, which gives two handles from one stroke.
    pen.Rod("M-24,-20H24", Slate, 2, 0.7);
    pen.Circle(0, -32, 3.5, Slate, 0.7);
    pen.Shape("M-19,-24Q0,-37 19,-24Z", enamel, 0.8);
    pen.Shape("M-19,-24H19V-6Q19,0 13,0H-13Q-19,0 -19,-6Z", enamel, 0.8);
    pen.Line("M-9,-12h0M0,-12h0M9,-12h0", 1.5, Cream);
});

const Prop Cheese(40, 28, [](ScenePen& pen) {
    pen.Shape("M-19,0V-16L8,-27Q19,-24 19,-16V0Z", Gold, 0.8);
    pen.Line("M-19,-16H19", 0.5);
    pen.Line("M-9,-7h0M4,-10h0M11,-5h0", 1.6, Shade(Gold));
});

const Prop Pumpkin(48, 42, [](ScenePen& pen) {
    // The first orange is entered twice to make it likelier than gold or green.
    const Colour rind = pen.Pick({Hex(0xef9a4e), Hex(0xef9a4e), Gold, Sage});
    pen.Rod("M0,-32q0,-7 5,-8", Pine, 3, 0.7);
    pen.Ellipse(0, -17, 23, 17, rind, 0.85);
    // Ellipses of equal height but shrinking width, 23, 13 and 4.5, meet at top and bottom and so
    // look like ribs.
    pen.Ellipse(0, -17, 13, 17, rind, 0.55);
    pen.Ellipse(0, -17, 4.5, 17, rind, 0.45);
});

const Prop CatDish(46, 20, [](ScenePen& pen) {
    // The mound reaches from -20 to -10 and the dish starts at -14, so its base is hidden.
    pen.Shape(pen.Puff(0, -15, 13, 5, 7), Bark, 0.5);
    pen.Shape("M-17,-14H17L22,0H-22Z", pen.AnyBold(), 0.8);
    pen.Fill("M-7,-7q5,-5 9,0l4,-3v6l-4,-3q-4,5 -9,0Z", Cream);
});

} // namespace bake::levels
