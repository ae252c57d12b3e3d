/*
 * Draws windows, shelves, pictures and other things for a wall, each as a prop that runs when a
 * scene puts it up. The windows paint their frame first, then the current sky and land through
 * `DrawView`, and the bars after that. Both shelves share one routine and take their contents from
 * the pen's clutter, so a scene has to set that list before drawing them.
 */
#include "bake/levels/props/wall_hangings.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

// `headroom` is the height left above the board for what stands on it. The board's top is 22 up,
// so 64 and 54 bring the two shelves to 86 and 76, within their stated heights of 88 and 76.
void DrawShelf(ScenePen& pen, double half, double headroom) {
    for (const int side : {-1, 1}) {
        pen.Shape(Svg("M{},-16v16l{},-16Z", (half - 18) * side, -14 * side), Bark, 0.7);
    }
    pen.Rect(-half, -22, 2 * half, 8, Wood);
    Shelve(pen, -half, half, -22, pen.clutter, headroom);
}

} // namespace

void DrawView(ScenePen& pen, const Outline& pane) {
    const Box area = pane.Bounds();
    {
        const auto inside = pen.Clipped(pane);
        pen.Fill(pane, pen.setting.SkyAt(0.7));
        if (pen.setting.IsNight()) {
            // The count follows the pane's height, and a fraction gives one more star: 110 / 22 =
            // 5 for the tall window, 62 / 22 = 2.8 and so 3 for the round one. Stars are scattered
            // over the bounding box, and the clip hides what falls beyond a curved edge.
            for (int star = 0; star < area.Height() / 22; ++star) {
                pen.Fill(Star(pen.Between(area.left, area.right), pen.Between(area.top, area.bottom),
                              pen.Between(3, 5.5), 4, 0.4),
                         Lamplight);
            }
        } else {
            pen.Fill(pen.Puff(pen.Between(area.left, area.right), area.top + area.Height() * 0.3, 24, 10, 7), Cream);
        }
        const Colour land = pen.setting.Hazed(pen.setting.IsNight() ? Pine : pen.setting.Grass(), 0.3);
        // Both hills are ellipses centred on a bottom corner. At 0.7 of the width each, they
        // overlap in the middle, so no sky shows between them at the foot.
        pen.Ellipse(area.left, area.bottom, area.Width() * 0.7, area.Height() * 0.3, Shade(land, 0.1), 0);
        pen.Ellipse(area.right, area.bottom, area.Width() * 0.7, area.Height() * 0.22, land, 0);
    }
    pen.Line(pane, 0.7);
}

const Prop Window(136, 140, [](ScenePen& pen) {
    const Colour curtain = pen.Pick({Clay, Gold, Teal, Rose, Plum});
    pen.Rect(-52, -130, 104, 124, Cream, 5);
    DrawView(pen, Oblong(-44, -122, 88, 110));
    pen.Rod("M0,-120V-14M-42,-72h84", Cream, 3, 0.55);
    pen.Offer("sill", {0, -9}, Seated, {.slide = 22, .standIn = pen.Pick({PottedPlant, Cactus, Bouquet})});
    pen.Rect(-60, -10, 120, 10, Cream);
    for (const int side : {-1, 1}) {
        const auto mirrored = pen.Mirrored(side);
        pen.Shape("M-64,-132H-22Q-24,-84 -48,-58Q-38,-36 -40,-14H-66Q-60,-40 -62,-58Z", curtain, 0.9);
        pen.Line("M-50,-126q0,40 -5,60M-37,-126q-2,34 -13,58", 0.5, Shade(curtain, 0.4));
        pen.Rod("M-61,-57h12", Cream, 3, 0.55);
    }
    pen.Rod("M-66,-134H66", Bark, 4, 0.75);
});

const Prop RoundWindow(84, 84, [](ScenePen& pen) {
    pen.Circle(0, -42, 41, pen.Pick({Gold, Cream}));
    DrawView(pen, Oval(0, -42, 31, 31));
    pen.Rod("M-30,-42h60M0,-72v60", Cream, 2.5, 0.5);
});

const Prop Shelf(130, 88, [](ScenePen& pen) { DrawShelf(pen, 65, 64); });

const Prop ShortShelf(86, 76, [](ScenePen& pen) { DrawShelf(pen, 43, 54); });

const Prop WidePicture(84, 68, [](ScenePen& pen) {
    pen.Rect(-41, -66, 82, 66, pen.Pick({Gold, Wood, Bark}), 4);
    DrawPainting(pen, -33, -58, 66, 50);
});

const Prop SmallPicture(48, 58, [](ScenePen& pen) {
    pen.Rect(-23, -56, 46, 56, pen.Pick({Gold, Cream, Bark}), 3, 0.85);
    DrawPainting(pen, -17, -50, 34, 44);
});

const Prop WallClock(48, 48, [](ScenePen& pen) { DrawClockFace(pen, 0, -24, 23, pen.AnyBold()); });

const Prop Cameo(36, 42, [](ScenePen& pen) {
    pen.Ellipse(0, -21, 17, 20, Gold, 0.8);
    pen.Ellipse(0, -21, 11, 14, Tint(pen.AnyAccent()), 0.5);
    DrawLeaf(pen, {0, -11}, 12, 20, Leaf);
});

const Prop Chart(104, 76, [](ScenePen& pen) {
    pen.Rect(-50, -74, 100, 72, Sand, 2, 0.85);
    pen.Fill(pen.Puff(-18, -44, 20, 15, 7), Sage);
    pen.Fill(pen.Puff(24, -24, 14, 10, 6), Sage);
    pen.Line("M-20,-44q6,24 18,22m8,0h8M28,-60l10,10m0,-10l-10,10", 0.7, Clay);
    pen.Rod("M-52,-74H52M-52,-2H52", Bark, 3, 0.65);
});

const Prop PanRack(110, 66, [](ScenePen& pen) {
    for (const auto& [x, radius] : {std::pair{-36, 16}, {0, 20}, {36, 13}}) {

        pen.Rod(Svg("M{},-60v22", x), Bark, 3, 0.65);
        // Setting the centre at radius - 40 lines up the tops of the pans at y = -40, whatever
        // their size. The hooks reach down to -38 and so tuck in behind them.
        pen.Circle(x, radius - 40, radius, pen.Pick({Copper, Slate}), 0.85);
        pen.Circle(x, radius - 40, radius - 5, NoFill, 0.4);
    }
    pen.Rod("M-52,-61H52", Wood, 4, 0.75);
});

const Prop DriedHerbs(104, 66, [](ScenePen& pen) {
    for (const int x : {-34, 0, 34}) {
        pen.Line(Svg("M{},-60v14", x), 0.6);
        const Colour herb = pen.Pick({Sage, Leaf, Plum, Gold});
        // 180 comes last so that the middle leaf lies over the two that splay 28 degrees to either
        // side.
        for (const int degrees : {152, 208, 180}) {
            DrawLeaf(pen, {x, -48}, degrees, 40, herb, 0.2);
        }
    }
    pen.Rod("M-50,-61H50", Wood, 4, 0.75);
});

const Prop CoatHooks(96, 84, [](ScenePen& pen) {
    pen.Rect(-46, -82, 92, 11, Wood);
    for (const int side : {-1, 1}) {
        const auto placed = pen.At(23 * side, 0);
        const Colour cloth = pen.AnyAccent();
        pen.Shape(Svg("M-4,-76h8l14,{}h-36Z", pen.Roll(58, 72)), cloth, 0.8);
        pen.Line("M-10,-28h20M-9,-35h18", 0.9, Tint(cloth, 0.7));
        pen.Circle(0, -76, 3, Gold, 0.6);
    }
});

const Prop LifeRing(56, 56, [](ScenePen& pen) {
    pen.Circle(0, -28, 27, Cream, 0.9);
    pen.Circle(0, -28, 13, Gloom, 0.8);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto placed = pen.At(0, -28, 1, 45 + quarter * 90);
        // The stripe fits between the hole, of radius 13, and the rim, of radius 27: its outer
        // corners lie sqrt(9 * 9 + 25.5 * 25.5), about 27, from the centre.
        pen.Shape("M-9,-25.5Q0,-28.5 9,-25.5L4.5,-12.5Q0,-14 -4.5,-12.5Z", Clay, 0.6);
    }
});

} // namespace bake::levels
