/*
 * Paints a slice of ground and furnishes part of it, straight onto the pen. Later shapes cover
 * earlier ones, so the soil has to be down before the burrows go on. Props here are drawn about
 * the middle of their foot with y growing downwards, so the cell loop only has to move the pen and
 * draw at 0,0.
 */
#include "bake/levels/layout/earth.h"

#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

const Prop Burrow(150, 110, [](ScenePen& pen) {
    pen.Shape(pen.Puff(0, -48, 72, 50, 9, 1.2), Shade(Soil, 0.45), 0.9);
    // Offered before the gold bedding, so that the bedding covers the foot of whatever sits here.
    pen.Offer("burrow", {0, -12}, Tucked, {.slide = 8, .standIn = pen.Pick({Hedgehog, Pumpkin, Lantern})});
    pen.Shape(pen.Puff(0, -6, 60, 9, 12), Gold, 0.6);
    pen.Put(Mushroom, -50, -12);
});

const Prop FishBones(90, 40, [](ScenePen& pen) {
    pen.Rod("M-22,-20H30M-8,-32q6,12 0,24M6,-31q5,11 0,22M18,-28q4,8 0,16", Cream, 3, 0.55);
    pen.Shape("M-20,-35Q-40,-30 -44,-20Q-40,-10 -20,-5ZM28,-20l16,-13v26Z", Cream, 0.7);
    pen.Circle(-30, -22, 2, Ink, 0);
});

const Prop Ammonite(60, 56, [](ScenePen& pen) {
    pen.Circle(0, -28, 26, Tint(Stone, 0.2), 0.85);
    pen.Line("M0,-28a4,4 0 0 1 7,2a10,10 0 1 1 -2,-11a17,17 0 0 1 -8,29", 0.6);
});

} // namespace

void DrawEarth(ScenePen& pen, double top) {
    pen.Rect(-10, top, PageWidth + 20, PageHeight, Soil, 0);
    for (int stone = 0; stone < (PageHeight - top) / 2.4; ++stone) {
        pen.Ellipse(pen.Between(0, PageWidth), pen.Between(top + 40, PageHeight), pen.Between(8, 20),
                    pen.Between(6, 11), pen.Pick({Tint(Soil, 0.15), Shade(Soil, 0.2), Mix(Soil, Stone, 0.5)}),
                    pen.Pick({0.0, 0.0, 0.6}));
    }
    pen.Shape(Scalloped(Svg("M-10,{0}V{1}H{2}V{0}", top + 16, top - 6, PageWidth + 10), {-10, top + 16}, 44, 9),
              pen.setting.Grass(), 0.9);
}

void DrawBurrows(ScenePen& pen, const Box& area) {
    // Whole cells only: an area of 600 by 260 gets 4 columns and 2 rows. Under 145 wide there are
    // no columns, and the division by `columns` below is never reached.
    const int columns = static_cast<int>(area.Width() / 145);
    const int rows = static_cast<int>(area.Height() / 125);
    for (int row = 0; row < rows; ++row) {
        // Each row adds one root, but they all start 14 above the area and end 54 below its top,
        // wherever the row itself lies.
        std::vector<Point> root{{pen.Between(area.left, area.right), area.top - 14}};
        for (int knot = 0; knot < 2; ++knot) {
            root.push_back(root.back() + Point{pen.Between(-26, 26), 34});
        }
        pen.Shape(Tube(root, 8, 3), Wood, 0.7);
        for (int column = 0; column < columns; ++column) {
            const auto placed = pen.At(area.left + (column + 0.5) * area.Width() / columns + pen.Between(-8, 8),
                                       area.top + (row + 1) * area.Height() / rows + pen.Between(-14, 0));
            // Burrows and buried things alternate like the squares of a chessboard, so no two
            // burrows are direct neighbours.
            if ((row + column) % 2 == 0) {
                pen.Put(Burrow, 0, 0);
                continue;
            }
            const auto tipped = pen.At(0, -30, 1, pen.Between(-30, 30));
            pen.Put(pen.Deal({FishBones, Ammonite, Teapot, Boots, Bottle, Snail, Plate}), 0, 0);
        }
    }
}

} // namespace bake::levels
