/*
 * Draws houses from the wall up: plaster and brick first, then windows, an optional shop and
 * perhaps a vine, and last one of several roofs. The wall is drawn in the coordinates of the page,
 * while every roof function expects the pen to be at the middle of the eaves, with `half` as half
 * the wall's width and negative y going up. Paint order does the hiding: what stands behind a
 * ridge, a parapet or a railing has to be put or offered before the part that covers it. A street
 * front is a row of such houses, all with shops.
 */
#include "bake/levels/layout/facades.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

constexpr double StoreyHeight = 128;

Colour AnyTiles(ScenePen& pen) {
    return pen.Deal({Clay, Teal, Blue, Plum, Copper, Clay, Mix(Slate, Blue, 0.4)});
}

// The props named inside these lambdas are read when the prop is drawn, not when this constant is
// set up, so it does not matter which file's constants are initialised first.
const Prop WaterTank(120, 210, [](ScenePen& pen) {
    pen.Rod("M-44,0L-36,-70M44,0L36,-70M-42,-8L36,-62M42,-8L-36,-62", Slate, 4, 0.7);
    pen.Rect(-48, -160, 96, 92, Timber, 6);
    pen.Line("M-28,-158v88M-9,-158v88M10,-158v88M29,-158v88", 0.45);
    pen.Rod("M-48,-138h96M-48,-92h96", Stone, 4, 0.6);
    pen.Shape("M-58,-158L0,-200 58,-158Z", AnyTiles(pen));
    pen.Put(Bird, 0, -199);
});

const Prop Dovecote(110, 180, [](ScenePen& pen) {
    DrawLegs(pen, 34, 60, Wood);
    pen.Rect(-46, -136, 92, 78, Cream);
    pen.Shape("M-58,-132L0,-176 58,-132Z", AnyTiles(pen));
    // Each hole is 18 wide, hence the 9 taken off to centre it, and its foot is at -94, where the
    // ledge drawn afterwards begins.
    for (const int x : {-26, 0, 26}) {
        pen.Shape(Svg("M{},-94v-16a9,9 0 0 1 18,0v16Z", x - 9), Gloom, 0.7);
    }
    pen.Rect(-54, -94, 108, 6, Wood, 2, 0.7);
    pen.Put(Bird, 30, -94);
    pen.Put(Bird, -26, -58);
});

const Prop Aerial(70, 170, [](ScenePen& pen) {
    pen.Line("M0,0V-166M-30,-150h60M-22,-128h44M-14,-106h28", 1.1);
    pen.Put(Bird, 18, -150);
});

const Prop Skylight(110, 62, [](ScenePen& pen) {
    pen.Shape("M-52,0L-34,-50H34L52,0Z", pen.AnyPane());
    pen.Rod("M-52,0L-34,-50H34L52,0M-16,0L-11,-50M16,0L11,-50", Cream, 4, 0.6);
    pen.Offer("skylight", {0, -53}, Tucked);
});

void DrawDormer(ScenePen& pen, double x, double y, Colour plaster, Colour tiles) {
    const auto placed = pen.At(x, y);
    pen.Shape("M-48,6V-78L0,-114 48,-78V6Z", plaster);
    DrawHouseWindow(pen, 0, -6, tiles);
    pen.Rod("M-56,-74L0,-118 56,-74", Cream, 8, 0.85);
}

void DrawMansard(ScenePen& pen, double half, Colour plaster) {
    const Colour tiles = AnyTiles(pen);
    const double ridge = half - 34;
    constexpr double Height = 160;
    // Comes before the shingles, which then hide the lower part. With a half of 122 the ridge
    // reaches 88 to each side, and the slide of 48 keeps the place 40 short of its ends.
    pen.Offer("behind ridge", {0, 16 - Height}, Upright, {.slide = ridge - 40, .sink = 20});
    pen.Put(Chimney, (ridge - 44) * pen.Side(), 30 - Height, 0.9);
    DrawShingles(pen, Polygon({{-half - 14, 0}, {-ridge, -Height}, {ridge, -Height}, {half + 14, 0}}), tiles);
    pen.Rect(-ridge - 8, -Height - 8, 2 * ridge + 16, 14, Cream, 6);
    pen.Offer("ridge", {0, -Height - 8}, Perched, {.slide = ridge * 0.3, .standIn = Bird});
    // A dormer's roof is 112 wide. Just above the limit, at a half of 141, the two stand 59 to
    // each side of the middle and still clear each other by about 6; on narrower walls they would
    // overlap, so there is only one.
    if (half > 140) {
        for (const int side : {-1, 1}) {
            DrawDormer(pen, half * 0.42 * side, -14, plaster, tiles);
        }
    } else {
        DrawDormer(pen, 0, -14, plaster, tiles);
    }
}

void DrawGable(ScenePen& pen, double half, Colour plaster) {
    const Colour tiles = AnyTiles(pen);
    const double height = half * 1.25;
    pen.Put(Chimney, half * 0.55 * pen.Side(), -height * 0.25);
    // The foot is 8 below the peak of the tiles and is drawn before them, so the tiles cover it
    // and the ornament seems to rise from behind the peak.
    pen.Put(pen.Pick({WeatherVane, Flag, Bird}), 0, -height - 14, 0.8);
    DrawShingles(pen, Polygon({{-half - 24, 6}, {0, -height - 22}, {half + 24, 6}}), tiles);
    pen.Shape(Polygon({{22 - half, 0}, {0, 32 - height}, {half - 22, 0}}), plaster);
    DrawHouseWindow(pen, 0, -16, tiles);
}

void DrawSteppedGable(ScenePen& pen, double half, Colour plaster) {
    constexpr double Rise = 46;
    // Makes the fourth step reach exactly 36 to each side, whatever the wall's width: a half of
    // 126 gives a tread of 30 and reaches of 126, 96, 66 and 36. The half must be more than 36, or
    // the steps would not narrow.
    const double tread = (half - 36) / 3;
    for (int step = 0; step < 4; ++step) {
        const double reach = half - step * tread;
        const double top = -Rise * (step + 1);
        // The extra 2 of height overlaps the step below, so no seam shows between them.
        pen.Rect(-reach, top, 2 * reach, Rise + 2, plaster, 0);
        DrawBricks(pen, {-reach, top + 6, reach, top + Rise}, plaster);
    }
    // A second pass, because each coping runs 5 inwards past its tread, where the brickwork of the
    // next step up would otherwise be painted over it.
    for (int step = 0; step < 4; ++step) {
        const double reach = half - step * tread;
        const double top = -Rise * (step + 1);
        for (const int side : {-1, 1}) {
            pen.Rect(side * (reach - tread / 2) - tread / 2 - 5, top - 6, tread + 10, 10,
                     pen.setting.IsWinter() ? Snow : Cream, 3, 0.8);
        }
    }
    pen.Offer("gable", {0, -4 * Rise - 6}, Seated, {.standIn = pen.Pick({Bird, Gull, Flag})});
    DrawHouseWindow(pen, 0, -22, AnyTiles(pen));
}

void DrawFlatRoof(ScenePen& pen, double half, Colour plaster, const Props& stock) {
    if (pen.Chance(0.7)) {
        for (const int side : {-1, 1}) {
            pen.Rod(Svg("M{},-10V-200", (half - 10) * side), Slate, 4, 0.7);
        }
        DrawGarland(pen, {10 - half, -196}, {half - 10, -196}, 16,
                    pen.Deal({Garland::Washing, Garland::Lanterns, Garland::Pennants, Garland::Washing}));
    }
    // Feet are at -22 or a little higher, which the parapet drawn below covers from -30 down.
    LineUp(pen, 6 - half, half - 6, -22, stock, 0, 0.9);
    {
        // The clip ends at -2, inside the parapet's band, so the part of a cat that is sunk below
        // the roof line cannot show on the wall underneath. The braces end the clip before the
        // parapet itself is drawn.
        const auto inside = pen.Clipped(Oblong(-half - 40, -160, 2 * half + 80, 158));
        pen.Offer("parapet", {0, 0}, Upright, {.slide = half - 44, .sink = 16});
    }
    pen.Rect(-half, -30, 2 * half, 32, Shade(plaster, 0.06), 0);
    pen.Rect(-half - 6, -36, 2 * half + 12, 10, Cream, 3, 0.85);
}

void DrawDome(ScenePen& pen, double half, Colour plaster) {
    const Colour tiles = AnyTiles(pen);
    // Leaves at least 24 of flat roof on each side and stops growing at 120, so a wide house gets
    // more roof beside the dome and not a bigger dome.
    const double reach = std::min(half - 24, 120.0);
    pen.Offer("behind dome", {0, 0}, Seated, {.slide = half - 20});
    pen.Put(pen.Pick({Flag, WeatherVane}), 0, -254, 0.7);
    // The curves' control points lie 24 outside the drum, which makes the dome swell beyond its
    // base before it narrows to the tip at -262.
    DrawShingles(
        pen, Svg("M{0},-80C{2},-190 -20,-200 0,-262C20,-200 {3},-190 {1},-80Z", -reach, reach, -reach - 24, reach + 24),
        tiles);
    pen.Rect(-reach, -82, 2 * reach, 84, plaster, 0);
    for (const double across : {-0.62, 0.0, 0.62}) {
        pen.Shape(Svg("M{},-14v-34a16,16 0 0 1 32,0v34Z", reach * across - 16), pen.AnyPane(), 0.8);
    }
    pen.Rect(-reach - 10, -90, 2 * reach + 20, 13, Gold, 5);
}

void DrawBelfry(ScenePen& pen, double half, Colour plaster) {
    const double reach = half - 14;
    pen.Put(WeatherVane, 0, -560, 0.8);
    pen.Rect(-reach, -350, 2 * reach, 352, plaster, 0);
    DrawBricks(pen, {-reach, -350, reach, 0}, plaster);
    DrawClockFace(pen, 0, -96, 72, Gold);
    pen.Shape("M-62,-196V-270a62,56 0 0 1 124,0V-196Z", Gloom);
    pen.Shape("M-34,-262Q-24,-268 -22,-292a22,22 0 0 1 44,0Q24,-268 34,-262Z", Gold);
    // The place is in front of the dark opening and the bell, and the sill drawn next runs across
    // its foot.
    pen.Offer("belfry", {0, -198}, Tucked, {.slide = 18, .standIn = Owl});
    pen.Rect(-reach - 10, -200, 2 * reach + 20, 14, Cream, 4);
    DrawShingles(pen, Polygon({{-reach - 22, -346}, {0, -566}, {reach + 22, -346}}), AnyTiles(pen));
}

void DrawBalcony(ScenePen& pen, double x, double y, double half, Colour iron) {
    // The plants, and the places among them, come first so that the bars are drawn across them.
    // For a half of 54 the shelf is 100 long, enough for a place to be offered behind the plants.
    Shelve(pen, x - half + 4, x + half - 4, y, {PottedPlant, Bouquet, Cactus, WateringCan}, 80);
    Outline bars;
    for (double bar = x - half + 3; bar < x + half; bar += 13) {
        bars += Svg("M{},{}v-30", bar, y);
    }
    pen.Line(bars, 0.8, iron);
    pen.Rod(Svg("M{},{}h{}", x - half, y - 31, 2 * half), iron, 3, 0.5);
    pen.Rect(x - half - 4, y, 2 * half + 8, 10, Cream, 3, 0.85);
}

void DrawShop(ScenePen& pen, const Box& wall, Colour trim) {
    const Box front{wall.left + 10, wall.bottom - 140, wall.right - 10, wall.bottom};
    // The glass stops 84 short of the front's right edge and the door is centred 42 from it, so
    // the door has the same 42 on either side. A wall 245 wide has a front of 225 and a pane of
    // 129.
    const double pane = front.Width() - 96;
    pen.Shape(Oblong(front), trim);
    DrawDoor(pen, front.right - 42, front.bottom, pen.Pick({Clay, Gold, Wood}));
    pen.Rect(front.left + 12, front.top + 14, pane, 96, Mix(Gloom, Gold, 0.35), 3, 0.8);
    // The goods stand on the lower edge of the glass, 2 in from each side. A headroom of 62 is
    // enough for places to be offered, but only with the Tucked poses.
    Shelve(pen, front.left + 14, front.left + 10 + pane, front.bottom - 30,
           pen.Deal<Props>({BakeryClutter, ToyClutter, GardenClutter, LibraryClutter, PantryClutter}), 62);
    pen.Rect(front.left + 6, front.bottom - 31, pane + 12, 8, Cream, 2, 0.8);
    DrawAwning(pen, {front.left - 6, front.top - 22, front.right + 6, front.top + 14}, pen.AnyBold());
    pen.Offer("awning", {front.Centre().x, front.top - 18}, Lounging, {.slide = 40});
}

void DrawWindows(ScenePen& pen, const Box& wall, double lowest, Colour trim) {
    // A wall 245 wide gets 2 columns with a pitch of 122.5. The minimum of one keeps the pitch
    // finite on a wall narrower than 104.
    const int columns = std::max(1, static_cast<int>(wall.Width() / 104));
    const double pitch = wall.Width() / columns;
    for (double sill = wall.top + 104; sill < lowest; sill += StoreyHeight) {
        for (int column = 0; column < columns; ++column) {
            DrawHouseWindow(pen, wall.left + (column + 0.5) * pitch, sill, trim);
        }
        // At most one balcony to a row, centred under one of its windows. It is drawn after the
        // whole row, so its railing passes in front of the panes.
        if (pen.Chance(0.28)) {
            DrawBalcony(pen, wall.left + (pen.Roll(0, columns - 1) + 0.5) * pitch, sill + 12, 54, Shade(trim, 0.3));
        }
    }
}

} // namespace

void DrawFacade(ScenePen& pen, const Box& wall, Rooftop rooftop, bool hasShop) {
    const Colour plaster = pen.Deal({Cream, Tint(Rose, 0.2), Tint(Gold, 0.35), Sky, Tint(Plum, 0.5), Tint(Sage, 0.2),
                                     Brick, Tint(Blue, 0.45), Sand});
    const Colour trim = pen.Pick({Teal, Clay, Pine, Blue, Plum});
    const double half = wall.Width() / 2;
    pen.Shape(Oblong(wall), plaster);
    DrawBricks(pen, wall, plaster, 0.16);
    pen.Fill(Oblong(wall.left, wall.top, wall.Width(), 20), Faded(Umbra, 0.13));
    pen.Rod(Svg("M{},{}V{}", wall.right - 5, wall.top, wall.bottom - 4), Stone, 5, 0.6);
    // The awning reaches 162 above the street, so with a shop no window sill may come lower than
    // 170 above it.
    DrawWindows(pen, wall, wall.bottom - (hasShop ? 170 : 20), trim);
    if (hasShop) {
        DrawShop(pen, wall, trim);
    }
    if (pen.Chance(0.35)) {
        DrawVine(pen, wall.left + 10, wall.top + 6, pen.Roll(8, 15));
    }
    // Moves the origin to the middle of the eaves, which the roof functions and the closing strip
    // rely on. The variable has to live until the end of the function.
    const auto placed = pen.At(wall.Centre().x, wall.top);
    switch (rooftop) {
    case Rooftop::Mansard: DrawMansard(pen, half, plaster); break;
    case Rooftop::Gable: DrawGable(pen, half, plaster); break;
    case Rooftop::Stepped: DrawSteppedGable(pen, half, plaster); break;
    case Rooftop::Garden:
        DrawFlatRoof(pen, half, plaster, {BigPlant, PottedTree, Planter, TeaTable, PottingBench, Telescope, Sunflower});
        break;
    case Rooftop::Utility: DrawFlatRoof(pen, half, plaster, {WaterTank, Dovecote, Aerial, Skylight, Chimney}); break;
    case Rooftop::Dome: DrawDome(pen, half, plaster); break;
    case Rooftop::Belfry: DrawBelfry(pen, half, plaster); break;
    }
    // Drawn last, to cover the joint between the roof and the wall.
    pen.Rect(-half - 8, -4, 2 * half + 16, 12, Cream, 4, 0.9);
}

void DrawStreetFront(ScenePen& pen, double left, double right, double y, int mostStoreys) {
    const int count = std::max(1, static_cast<int>((right - left) / 245));
    const std::vector<double> walls = Divide(pen, left, right, count, 0.1);
    for (int house = 0; house < count; ++house) {
        // Each storey above the shop adds one row of windows. Three storeys give a height of 434
        // to 458, so sills at 104 and 232 below the eaves pass the limit of 264 to 288, and the
        // next at 360 does not. One storey leaves just the shop.
        const double height =
            178 + StoreyHeight * (pen.Roll(std::max(1, mostStoreys - 1), mostStoreys) - 1) + pen.Between(0, 24);
        DrawFacade(pen, {walls[house], y - height, walls[house + 1], y},
                   pen.Deal({Rooftop::Gable, Rooftop::Stepped, Rooftop::Mansard, Rooftop::Gable, Rooftop::Garden}),
                   true);
    }
}

} // namespace bake::levels
