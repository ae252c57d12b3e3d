/*
 * Draws tents, furniture and woodland things for a camp, from back to front around an origin on
 * the ground. The larger ones build their faces from points given as across, towards the viewer
 * and up, or switch the pen to the plane of a wall and draw flat on it. Occupants are offered
 * midway, after the parts behind them and before those that should cover them, so moving a line
 * changes who is hidden by what.
 */
#include "bake/levels/scenes/camp/camp_props.h"

#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawRidgeTent(ScenePen& pen) {
    const Colour cloth = pen.Deal({Clay, Gold, Teal, Blue, Plum, Copper});
    constexpr double Ridge = 124;
    // Offered before any cloth, so the slope painted next hides the lower part.
    pen.Offer("behind tent", Iso(-20, -30, 56), Upright, {.slide = 20, .sink = 14});
    pen.Line(Polyline({Iso(-116, 0), Iso(-78, 0, Ridge)}), 0.6);
    pen.Shape(Polygon({Iso(-78, 0, Ridge), Iso(78, 0, Ridge), Iso(78, 68), Iso(-78, 68)}), FrontColour(pen, cloth));
    // The hem line lies on the cloth: the slope falls 124 over 68, so at 56 out it is 124 * 12 /
    // 68, about 22, high.
    pen.Line(Polyline({Iso(-78, 56, 22), Iso(78, 56, 22)}), 2, Cream);
    for (const int u : {-26, 26}) {
        pen.Line(Polyline({Iso(u, 0, Ridge), Iso(u, 68)}), 0.5, Shade(cloth, 0.4));
    }
    // Stays in force to the end of the function. The doorway's 68 and 124 repeat the slope's depth
    // and ridge height and must change with them, or the end comes away from the roof.
    const auto onEnd = pen.Transformed(OnSide(78, 0));
    pen.Shape("M-68,0L0,-124 68,0Z", Gloom);
    pen.Offer("tent", {0, 4}, Seated, {.slide = 8, .standIn = Lantern});
    for (const int side : {-1, 1}) {
        // Each flap hangs from the ridge and is tied back at 46, leaving the ground open from -42
        // to 42. Both come after the occupant, who looks out between them.
        pen.Shape(Svg("M0,-124Q{},-60 {},-34L{},0H{}Z", 18 * side, 46 * side, 42 * side, 68 * side), Tint(cloth, 0.35),
                  0.9);
    }
    pen.Rod("M0,-124v-16", Wood, 3, 0.7);
}

void DrawCaravan(ScenePen& pen) {
    const Colour paint = pen.Deal({Teal, Rose, Gold, Sky});
    const Outline side = "M-104,-22Q-116,-140 -40,-146H40Q116,-140 104,-22Z";
    // The far side stands at -40 and is drawn out by 84, which ends at 44, the plane the near side
    // is painted on below. Change one of the three and the side slips off the body.
    pen.Silhouette(Extruded(side.Transformed(OnFront(0, -40)), Iso(0, 84)), Tint(Stone, 0.5));

    pen.Offer("caravan roof", Iso(0, 0, 146), Lounging, {.degrees = 18, .standIn = Suitcase});
    const auto onSide = pen.Transformed(OnFront(0, 44));
    pen.Fill(side, Cream);
    {
        // The band is wider than the van, so the clip shapes its ends; the outline follows outside
        // the block and stays whole.
        const auto inside = pen.Clipped(side);
        pen.Rect(-120, -66, 240, 60, paint, 0, 0.6);
    }
    pen.Line(side, 1);
    pen.Rect(36, -122, 46, 98, Shade(paint, 0.12), 14, 0.9);
    pen.Circle(59, -98, 11, Lamplight, 0.7);
    DrawHouseWindow(pen, -38, -62, paint);
    pen.Circle(-20, -18, 22, Slate);
    pen.Circle(-20, -18, 10, Cream, 0.7);
}

void DrawPicnicTable(ScenePen& pen) {
    // Serves as bench or table: two posts, then a slab 7 thick whose top is at the given height.
    const auto plank = [&](double v, double half, double height) {
        for (const int side : {-1, 1}) {
            DrawPost(pen, 46 * side, v, 0, height, Bark, 6);
        }
        DrawBlock(pen, {-62, v - half, 62, v + half}, height - 7, height, Wood, Tint(Wood, 0.25));
    };
    // Far bench, sitter, table, food and near bench have to stay in this order, as each may
    // overlap the one before.
    plank(-40, 10, 28);
    pen.Offer("picnic table", Iso(0, -40, 26), Upright, {.slide = 16});
    plank(0, 24, 52);
    for (const int u : {-38, 0, 38}) {
        const Point at = Iso(u, 4, 50);
        pen.Put(pen.Deal({Teapot, FruitBowl, Loaf, Lantern, Mug, Cheese, Cake}), at.x, at.y, 0.72);
    }
    plank(42, 10, 28);
}

void DrawPicnicRug(ScenePen& pen) {
    const Colour check = Faded(pen.AnyBold(), 0.5);
    {
        const auto flat = pen.Transformed(OnGround());
        pen.Rect(-70, -70, 140, 140, Cream, 4, 0.8);
        for (int stripe = 0; stripe < 4; ++stripe) {
            // Stripes 20 wide at steps of 40 start at -70 and end at 70, so colour runs along all
            // four edges. Where the two directions cross, the half-faded colour is laid twice.
            pen.Fill(Oblong(stripe * 40 - 70, -70, 20, 140), check);
            pen.Fill(Oblong(-70, stripe * 40 - 70, 140, 20), check);
        }
    }
    pen.Offer("rug", {-10, 0}, Lounging, {.slide = 24, .standIn = Radio});
    pen.Put(Basket, 56, 14, 0.8);
    pen.Put(pen.Pick({Cake, FruitBowl, Teapot}), -46, 28, 0.8);
    pen.Put(Mug, 0, 44, 0.8);
}

void DrawFirePit(ScenePen& pen) {
    pen.Glow(0, -10, 150);
    pen.Ellipse(0, 0, 54, 26, Shade(Soil), 0);
    for (int stone = 0; stone < 11; ++stone) {
        const Point at = OnRing({}, 54, stone, 11);
        pen.Ellipse(at.x, at.y, 13, 9, pen.Pick({Stone, Tint(Stone)}), 0.75);
    }
    pen.Put(Campfire, 0, 8);
    // The tripod and pan come after the fire because they hang in front of it.
    if (pen.Chance(0.6)) {
        pen.Rod("M-46,8L0,-122 46,8", Bark, 4, 0.7);
        pen.Line("M0,-120v26", 0.7);
        pen.Put(Saucepan, 0, -60);
    }
}

} // namespace

const Prop Hammock(230, 130, [](ScenePen& pen) {
    pen.Rod("M-108,0V-124M108,0V-124", Bark, 10);
    const Colour cloth = pen.AnyBold();
    pen.Line("M-106,-110L-70,-78M106,-110L70,-78", 0.8);
    // The far side of the cloth. Its edge dips to -71 in the middle and the near side's to -63, so
    // a strip of 8 shows behind the occupant offered between them.
    pen.Shape("M-72,-80Q0,-62 72,-80Q0,-20 -72,-80Z", Shade(cloth, 0.3), 0.8);
    pen.Offer("hammock", {0, -48}, Lounging, {.sink = 4});
    pen.Shape("M-72,-80Q0,-46 72,-80Q56,-30 0,-30T-72,-80Z", cloth);
    pen.Line("M-58,-58Q0,-28 58,-58", 1.5, Cream);
});

const Prop FallenLog(150, 50, [](ScenePen& pen) {
    pen.Offer("log", {0, -10}, Seated, {.slide = 40});
    pen.Rect(-70, -42, 134, 42, Bark, 18);
    pen.Line("M-50,-30h40M-20,-14h50M10,-32h24", 0.5);
    pen.Ellipse(60, -21, 14, 21, Sand);
    pen.Ellipse(60, -21, 6, 11, NoFill, 0.45, Bark);
    pen.Put(Mushroom, -40, -40);
});

const Prop Rucksack(54, 66, [](ScenePen& pen) {
    const Colour canvas = pen.AnyBold();
    pen.Rect(-23, -52, 46, 52, canvas, 12, 0.9);
    pen.Rect(-14, -24, 28, 18, Tint(canvas, 0.3), 4, 0.6);
    pen.Line("M-22,-36Q0,-26 22,-36", 0.6);
    pen.Rect(-27, -66, 54, 16, pen.AnyAccent(), 8, 0.8);
});

const Prop Guitar(50, 110, [](ScenePen& pen) {
    const auto placed = pen.At(0, 0, 1, 10);
    pen.Rect(-4, -104, 8, 60, Bark, 2, 0.7);
    pen.Silhouette({Oval(0, -20, 22, 20), Oval(0, -46, 16, 15)}, Wood, 0.8);
    pen.Circle(0, -38, 6, Gloom, 0.5);
    pen.Line("M0,-100V-16M-7,-16h14", 0.5);
});

const Prop Deer(110, 140, [](ScenePen& pen) {
    pen.Rod("M-20,-50V-2M-8,-50V-4M22,-50V-4M34,-50V-2", Timber, 5, 0.7);
    pen.Rod("M-38,-112l-6,-20m3,10l-12,-4M-28,-112l6,-20m-3,10l12,-4", Sand, 3, 0.6);
    // Body, neck, head and tail share one silhouette, which also covers the tops of the legs and
    // the roots of the antlers drawn before it.
    pen.Silhouette({Oval(8, -58, 38, 20), Tube({{-18, -62}, {-28, -82}, {-32, -100}}, 13, 9),
                    Tube({{-30, -103}, {-40, -100}, {-52, -96}}, 12, 6), Oval(46, -68, 8, 5)},
                   Timber, 0.85);
    // Strokes of no length leave dots as wide as the line.
    pen.Line("M4,-68h0M18,-66h0M28,-58h0M12,-56h0", 1.8, Cream);
    pen.Line("M-38,-104h0M-57,-96h0", 1.6);
});

const Prop Lookout(190, 380, [](ScenePen& pen) {
    pen.Rod("M-70,0L-52,-210M70,0L52,-210M-66,-30L56,-180M66,-30L-56,-180", Bark, 8, 0.85);
    DrawLadder(pen, {0, 10}, {0, -206});
    pen.Rod("M-66,-210V-330M66,-210V-330", Bark, 6, 0.8);
    // The railing painted next spans -252 to -204 and hides the feet at -222. The roof comes last
    // and covers the post ends, which reach 4 above its lower edge.
    pen.Offer("lookout", {0, -222}, Upright, {.slide = 24, .sink = 6});
    DrawBoards(pen, {-78, -252, 78, -204}, Wood, 22);
    pen.Line(Oblong(-78, -252, 156, 48), 1);
    DrawShingles(pen, "M-100,-326L0,-396 100,-326Z", pen.Pick({Clay, Pine}));
});

const Piece RidgeTent(80, 68, DrawRidgeTent);
const Piece Caravan(108, 48, DrawCaravan);
const Piece PicnicTable(62, 52, DrawPicnicTable);
const Piece PicnicRug(70, 70, DrawPicnicRug, false);
const Piece FirePit(50, 50, DrawFirePit, false);

} // namespace bake::levels
