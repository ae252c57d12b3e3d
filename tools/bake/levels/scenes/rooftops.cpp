#include "bake/levels/layout/facades.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A hillside of roofs: row behind row of gables, terraces and domes, from the skyline down to one street.
namespace {

constexpr double StreetLevel = PageHeight - 150;

/// The lie of the land, and what stands out from the houses.
struct Hill {
    std::array<double, 3> skyline; ///< The eaves of the furthest row at the left, the middle and the right.
    int viaductRow;                ///< The row that a tram viaduct stands in place of, if any.
    int parkRow;                   ///< The same for a terrace of trees.
    int belfryRow;
    double belfryX;

    // A house hanging over the page's edge takes the value at that edge, because x is clamped.
    // With a skyline of {330, 600, 900}, a quarter of the way across gives along = 0.5 and eaves
    // at 465.
    double EavesAt(double x) const {
        const double along = std::clamp(x / PageWidth, 0.0, 1.0) * 2;
        return along < 1 ? std::lerp(skyline[0], skyline[1], along) : std::lerp(skyline[1], skyline[2], along - 1);
    }
};

constexpr int Rows = 5;

Hill PlanHill(ScenePen& pen) {
    constexpr std::array<std::array<double, 3>, 5> Skylines{
        {{330, 600, 900}, {880, 380, 880}, {500, 460, 500}, {320, 940, 320}, {380, 400, 860}}};
    // Rows count from 0, so -1 matches none of them.
    constexpr int None = -1;
    // Taking different entries of one shuffle keeps the viaduct, the park and the belfry in
    // separate rows. Row 0 is left out, so the furthest row is made of houses.
    const std::vector<int> rows = pen.Shuffled<int>({1, 2, 3, 4});
    // Two yes-or-no choices in one number: 0 is neither, 1 the viaduct, 2 the park and 3 both.
    const int extras = pen.Plan(4);
    return {Skylines[pen.Plan(Skylines.size())], extras % 2 == 1 ? rows[0] : None, extras >= 2 ? rows[1] : None,
            rows[2], pen.Between(150, PageWidth - 150)};
}

const Prop Tram(380, 190, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Clay, Teal, Gold});
    pen.Line("M0,-164l40,-34 -30,-26", 1.2);
    for (const int x : {-120, -70, 70, 120}) {
        pen.Circle(x, -16, 17, Slate);
    }
    pen.Rect(-184, -154, 368, 132, Cream, 18);
    for (int window = 0; window < 4; ++window) {
        const Outline pane = Oblong(window * 88 - 170, -142, 76, 66, 10);
        pen.Shape(pane, pen.AnyPane(), 0.8);
        // The clip ends at -76 but the spot is down at -48, so a figure here is cut off at the
        // foot of the pane, where the painted panel begins.
        const auto inside = pen.Clipped(Oblong(window * 88 - 176, -150, 88, 74));
        pen.Offer("tram", {window * 88 - 132, -48}, Upright, {.sink = 6});
    }
    pen.Rect(-186, -76, 372, 54, paint, 10);
    pen.Line("M-176,-50H176", 1.2, Cream);
    pen.Rect(-194, -168, 388, 18, Shade(paint, 0.2), 9);
    pen.Offer("tram roof", {0, -168}, Lounging, {.slide = 130});
});

void DrawViaduct(ScenePen& pen, double y) {
    const Colour stone = pen.Pick({Stone, Brick});
    constexpr double Span = 270;
    Outline wall = Svg("M{},{}V{}H-135V{}", PageWidth + 200, y + 600, y, y + 600);
    // Each pass cuts an arch 200 wide and leaves a pier of 70 before the next. The last arch
    // starts left of PageWidth, so it ends short of the outline's side at PageWidth + 200.
    for (double x = -100; x < PageWidth; x += Span) {

        wall.LineTo({x, y + 600})
            .LineTo({x, y + 170})
            .ArcTo({100, 100}, false, true, {x + 200, y + 170})
            .LineTo({x + 200, y + 600});
    }
    // Goes down before the wall, so that it shows through the arches.
    DrawThicket(pen, {0, y + 20, PageWidth, y + 480});
    pen.Shape(wall.Close(), stone);
    {
        const auto inside = pen.Clipped(wall);
        DrawBricks(pen, {0, y, PageWidth, y + 600}, stone, 0.45);
    }
    // Starting from 0 puts x at the centre of an arch, whose crown is at y + 170 - 100 = y + 70,
    // and x + 135 at the centre of a pier.
    for (double x = 0; x < PageWidth + 100; x += Span) {
        pen.Line(Svg("M{},{}v40", x, y + 70), 0.7);
        DrawPaperLantern(pen, x, y + 110, Gold, 1.2);
        DrawVine(pen, x + 135, y + 10, pen.Roll(6, 14));
    }
    const double tram = pen.Between(450, 800);
    pen.Put(Tram, tram, y - 6);
    pen.Put(Tram, tram + 400, y - 6);
    LineUp(pen, 0, tram - 200, y - 6, {StreetLamp, ParkBench, Luggage, PottedTree}, 10);
    // Comes last to cover the bottoms of the trams and props, which stand at y - 6.
    pen.Rect(-10, y - 8, PageWidth + 20, 22, Tint(stone, 0.4), 3);
}

void DrawPark(ScenePen& pen, double y) {
    const Colour wall = pen.Pick({Sand, Tint(Brick, 0.3)});
    LineUp(pen, -60, PageWidth + 60, y - 20, {Tree, Birch, Tree, Fir}, -30);
    pen.Rect(-10, y - 30, PageWidth + 20, 100, pen.setting.Grass(), 0);
    DrawGrass(pen, {0, y - 20, PageWidth, y + 60});
    LineUp(pen, 0, PageWidth, y + 30, {ParkBench, Bush, StreetLamp, Planter, Bicycle, Bush, Posy, OpenFloor}, 14);
    pen.Rect(-10, y + 60, PageWidth + 20, 600, wall, 0);
    DrawBricks(pen, {0, y + 64, PageWidth, y + 600}, wall, 0.5);
    pen.Rect(-10, y + 52, PageWidth + 20, 16, Cream, 3);
    for (double x = 70; x < PageWidth; x += 146) {
        DrawVine(pen, x + 73, y + 66, pen.Roll(6, 18));
        for (int floor = 0; floor < 3; ++floor) {
            const double sill = y + 180 + floor * 130;
            if (pen.Chance(0.7)) {
                DrawHouseWindow(pen, x, sill, pen.Deal({Teal, Clay, Blue, Pine}));
            } else {
                // Has to be set before Put, as the pen carries it into the drawing of the shelf.
                pen.clutter = GardenClutter;
                pen.Put(ShortShelf, x, sill + 14);
            }
        }
    }
}

void DrawHouses(ScenePen& pen, const Hill& hill, int row) {
    const auto eavesAt = [&](double x) {
        return std::lerp(hill.EavesAt(x), StreetLevel - 400, static_cast<double>(row) / Rows);
    };
    const std::vector<double> walls = Divide(pen, -pen.Between(20, 140), PageWidth + pen.Between(20, 140), 6, 0.17);
    std::vector<Point> eaves;
    for (int house = 0; house < 6; ++house) {
        const double x = (walls[house] + walls[house + 1]) / 2;
        eaves.emplace_back(x, eavesAt(x) + pen.Between(-50, 50));
        if (pen.Chance(0.3)) {
            // Drawn before the facades of this row, so the houses hide the foot of the tree.
            pen.Put(Tree, walls[house], eaves.back().y + 130, 1.15);
        }
    }
    // Where neighbours overlap, the later one covers the earlier, so a shuffled order varies which
    // is in front.
    for (const int house : pen.Shuffled<int>({0, 1, 2, 3, 4, 5})) {
        // The test takes in the left wall and leaves out the right one, so a belfry exactly on a
        // shared wall goes to one house, not two.
        const bool isBelfry = row == hill.belfryRow && walls[house] <= hill.belfryX && hill.belfryX < walls[house + 1];

        const Rooftop rooftop = pen.Deal({Rooftop::Mansard, Rooftop::Mansard, Rooftop::Mansard, Rooftop::Gable,
                                          Rooftop::Gable, Rooftop::Stepped, Rooftop::Garden, Rooftop::Garden,
                                          Rooftop::Utility, Rooftop::Utility, Rooftop::Dome});
        DrawFacade(pen, {walls[house], eaves[house].y, walls[house + 1], eaves[house].y + 760},
                   isBelfry ? Rooftop::Belfry : rooftop);
    }
    // At most 4, since strung + 1 must still be one of the six eaves.
    const int strung = pen.Roll(0, 4);
    DrawGarland(pen, eaves[strung] + Point{-60, 16}, eaves[strung + 1] + Point{60, 16}, 30,
                pen.Pick({Garland::Lanterns, Garland::Pennants}));
}

} // namespace

void DrawRooftops(ScenePen& pen) {
    const Hill hill = PlanHill(pen);
    SendSomethingOverhead(pen);
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    // The largest y is the deepest dip in the skyline. The first wins a tie, and its position in
    // the array also places the balloon.
    const auto lowest = std::ranges::max_element(hill.skyline);
    DrawSky(pen, *lowest);
    DrawFarHills(pen, *lowest - 420);
    DrawFarTown(pen, *lowest - 300, 0.55);
    if (*lowest > 700) {
        // The three skyline positions give x = 200, 800 or 1400. For {880, 380, 880} the balloon
        // hangs at 200, 500; {500, 460, 500} stays under the limit and has none.
        pen.Put(Balloon, 200 + 600 * static_cast<double>(lowest - hill.skyline.begin()), *lowest - 380, 0.9);
    }
    for (int row = 0; row < Rows; ++row) {
        // The viaduct and the park need one level right across the page, so they start from a mean
        // of the middle and the lowest eaves: 750 for {330, 600, 900}.
        const double level =
            std::lerp((hill.skyline[1] + *lowest) / 2, StreetLevel - 400, static_cast<double>(row) / Rows);
        if (row == hill.viaductRow) {
            DrawViaduct(pen, level - 90);
        } else if (row == hill.parkRow) {
            DrawPark(pen, level - 60);
        } else {
            DrawHouses(pen, hill, row);
        }
    }
    DrawStreetFront(pen, -40, PageWidth + 40, StreetLevel, 2);
    const Box street{-10, StreetLevel, PageWidth + 10, PageHeight + 10};
    pen.Shape(Oblong(street), Stone);
    DrawBricks(pen, street, Stone, 0.6);
    LineUp(pen, 0, PageWidth, StreetLevel + 46, {StreetLamp, Planter, Bicycle, Crate, Barrel, PottedTree}, 60);
    LineUp(pen, 0, PageWidth, PageHeight - 20, {ParkBench, TeaTable, Bird, Basket, Bush, Carton}, 50);
}

} // namespace bake::levels
