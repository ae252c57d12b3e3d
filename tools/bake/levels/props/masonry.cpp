/*
 * Draws the outsides of buildings: wall and roof textures, railings, ladders, awnings, windows,
 * doors and what stands on a roof. The texture helpers work in the caller's coordinates and fit
 * themselves to a box or outline, whereas windows, doors and clock faces move the pen to their own
 * origin first. Guards returned by the pen hold a placement or a clip until their scope ends, so
 * the braces decide what is affected. The pen's setting brings the winter snow.
 */
#include "bake/levels/props/masonry.h"

#include "bake/levels/props/animals.h"
#include "bake/levels/props/plants.h"

namespace bake::levels {
namespace {

// Draws around the origin the caller has set, with the sill at y = 0. Winter comes first, so a
// window never has flowers and snow together.
void DrawSill(ScenePen& pen) {
    if (pen.setting.IsWinter()) {
        pen.Rect(-33, -2, 66, 8, Cream, 2, 0.75);
        pen.Shape("M-33,-1Q-24,-11 -8,-6Q14,-12 33,-1Z", Snow, 0.5);
    } else if (pen.Chance(0.6)) {
        pen.Shape(pen.Puff(0, -1, 28, 7), Leaf, 0.6);
        const Colour petals = pen.AnyBloom();
        for (const int x : {-18, 0, 18}) {
            DrawBloom(pen, x, -3, 6.5, petals);
        }
        // The box goes over the lower leaves, so the plants seem to grow out of it.
        pen.Rect(-31, 2, 62, 12, Bark, 2, 0.75);
    } else {
        pen.Rect(-34, -2, 68, 8, Cream, 2, 0.75);
    }
}

} // namespace

// Adds bricks only and leaves the wall itself to the caller. Gathering them in two outlines takes
// just two fills, however many there are.
void DrawBricks(ScenePen& pen, const Box& wall, Colour colour, double density) {
    Outline dark;
    Outline light;
    int course = 0;
    // Courses are 16 apart and bricks 32 apart, odd courses shifted by half a brick. The limits
    // drop a brick that would cross the right or bottom edge. On the chimney's box, from -33 to
    // 36, even courses have room for bricks at -30 and 2, odd ones for a single brick at -14.
    for (double y = wall.top + 2; y + 13 < wall.bottom; y += 16, ++course) {
        for (double x = wall.left + 3 + course % 2 * 16; x + 30 < wall.right; x += 32) {
            // The chance is taken anew for each place, so `density` is an average, not an exact
            // share.
            if (pen.Chance(density)) {
                (pen.Chance(0.5) ? dark : light) += Oblong(x, y, 28, 12, 3);
            }
        }
    }
    pen.Fill(dark, Shade(colour, 0.11));
    pen.Fill(light, Tint(colour, 0.2));
}

void DrawBoards(ScenePen& pen, const Box& wall, Colour colour, double boardWidth) {
    pen.Fill(Oblong(wall), colour);
    // `boardWidth` must be above 0, or the loop never ends. The last board is trimmed: a wall 100
    // wide gets boards of 34, 34 and 32.
    for (double x = wall.left; x < wall.right; x += boardWidth) {
        pen.Fill(Oblong(x, wall.top, std::min(boardWidth, wall.right - x), wall.Height()),
                 Tint(colour, pen.Between(0, 0.13)));
        pen.Line(Polyline({{x, wall.top}, {x, wall.bottom}}), 0.5, Shade(colour, 0.22));
    }
}

void DrawShingles(ScenePen& pen, const Outline& roof, Colour colour) {
    const Box area = roof.Bounds();
    static const Outline tile = "M0,0v14a15,14 0 0 0 30,0v-14";
    pen.Fill(roof, colour);
    {
        const auto inside = pen.Clipped(roof);
        // Rows go from the eaves upwards, so that a row's rounded ends, 28 long on a pitch of 22,
        // lap over the row below. Row -1 starts above the roof to do the same for row 0.
        for (int row = static_cast<int>(area.Height() / 22); row >= -1; --row) {
            // Adding 2 keeps the remainder positive for row -1; otherwise that row would start 15
            // to the right and leave a gap.
            for (double x = area.left - (row + 2) % 2 * 15; x < area.right; x += 30) {
                pen.Shape(tile.Transformed({.origin = {x, area.top + row * 22}}),
                          pen.Pick({colour, colour, Tint(colour, 0.16), Shade(colour, 0.07)}), 0.5,
                          Shade(colour, 0.45));
            }
        }
        if (pen.setting.IsWinter()) {
            // Snow covers the top 45 percent as a plain rectangle with a scalloped hem. The clip
            // cuts it to the shape of the roof.
            const double hem = area.top + area.Height() * 0.45;
            pen.Shape(
                Scalloped(
                    Polyline({{area.left, hem}, {area.left, area.top}, {area.right, area.top}, {area.right, hem}}),
                    {area.left, hem}, static_cast<int>(area.Width() / 60) + 1, 13),
                Snow, 0.6);
        }
    }
    // Drawn once the clip has ended, which would have cut off the outer half of the stroke.
    pen.Line(roof, 1.1);
}

void DrawRailing(ScenePen& pen, double left, double right, double y, Colour colour, double height) {
    // At least one gap, as the post's position is divided by this. A railing 100 long gets 3 gaps
    // and 4 posts, the last ending 2 short of `right`.
    const int gaps = std::max(1, static_cast<int>((right - left) / 30));
    for (int post = 0; post < gaps + 1; ++post) {
        pen.Rect(std::lerp(left + 2, right - 9, static_cast<double>(post) / gaps), y - height, 7, height, colour, 2,
                 0.65);
    }
    pen.Rect(left - 3, y - height - 6, right - left + 6, 10, colour, 4, 0.85);
}

void DrawLadder(ScenePen& pen, Point foot, Point top, Colour colour) {
    const int rungs = std::max(2, static_cast<int>(Distance(foot, top) / 30));
    Outline steps;
    for (int rung = 0; rung < rungs; ++rung) {
        // The half step keeps rungs away from both ends: 3 rungs sit at 1/6, 1/2 and 5/6 of the
        // way. They stay level even if the ladder leans.
        const Point middle = Lerp(foot, top, (rung + 0.5) / rungs);
        steps.MoveTo(middle - Point{20, 0}).LineTo(middle + Point{20, 0});
    }
    pen.Rod(steps, colour, 4, 0.7);
    // The side rails come last to cover the ends of the rungs.
    for (const int side : {-1, 1}) {
        pen.Rod(Polyline({foot + Point{21 * side, 0}, top + Point{21 * side, 0}}), colour, 5, 0.8);
    }
}

void DrawAwning(ScenePen& pen, const Box& area, Colour colour) {
    // Setting the lowest bit makes the count odd, so both outer stripes get `colour`, and never 0.
    // A width of 150 gives 6, raised to 7 stripes of 21.4.
    const int stripes = static_cast<int>(area.Width() / 24) | 1;
    const double width = area.Width() / stripes;
    constexpr double Inset = 10;
    // The top edge is 10 shorter at either end, so the stripes narrow towards it.
    const auto ridge = [&](int stripe) {
        return Point{area.left + Inset + (area.Width() - 2 * Inset) * stripe / stripes, area.top};
    };
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Colour cloth = stripe % 2 == 0 ? colour : Cream;
        const double x = area.left + stripe * width;
        pen.Fill(Polygon({ridge(stripe), ridge(stripe + 1), {x + width, area.bottom}, {x, area.bottom}}), cloth);
        pen.Shape(Svg("M{},{}v5a{},10 0 0 0 {},0v-5Z", x, area.bottom, width / 2, width), Shade(cloth, 0.08), 0.7);
    }
    pen.Line(Polygon({ridge(0), ridge(stripes), {area.right, area.bottom}, {area.left, area.bottom}}), 1);
}

void DrawHouseWindow(ScenePen& pen, double x, double y, Colour shutters) {
    static const Outline opening = "M-29,0v-50a29,25 0 0 1 58,0v50Z";
    const auto placed = pen.At(x, y);
    for (const int side : {-1, 1}) {
        pen.Rect(37 * side - 7, -62, 14, 62, shutters, 2, 0.7);
        pen.Line(Svg("M{},-46h6m-6,13h6m-6,13h6", 37 * side - 3), 0.4);
    }
    if (pen.Chance(0.45)) {
        pen.Shape(opening, Gloom, 0.9);
        pen.Shape("M-29,-14v-36a29,25 0 0 1 29,-25q-4,38 -29,61ZM29,-14v-36a29,25 0 0 0 -29,-25q4,38 29,61Z", Cream,
                  0.5);
        // The spot lies 20 below the sill, and the clip ends at the sill, so whatever appears
        // there is cut off by the window's lower edge.
        const auto inside = pen.Clipped(Oblong(-60, -90, 120, 90));
        pen.Offer("window", {0, 20}, Upright, {.slide = 3, .sink = 10});
    } else {
        pen.Shape(opening, pen.AnyPane(), 0.9);
        pen.Rod("M0,-73V-2M-27,-40h54", Cream, 2.5, 0.45);
    }
    DrawSill(pen);
}

void DrawDoor(ScenePen& pen, double x, double y, Colour paint) {
    const auto placed = pen.At(x, y);
    pen.Shape("M-31,0v-68a31,30 0 0 1 62,0V0Z", Cream, 0.8);
    pen.Shape("M-24,0v-68a24,23 0 0 1 48,0V0Z", paint, 0.8);
    pen.Circle(0, -64, 10, Lamplight, 0.6);
    pen.Circle(15, -36, 3, Gold, 0.5);
    pen.Line("M-8,-46v42M7,-46v42", 0.4);
}

void DrawClockFace(ScenePen& pen, double x, double y, double radius, Colour rim) {
    // The face is laid out for a radius of 23 and scaled to fit.
    const auto placed = pen.At(x, y, radius / 23);
    pen.Circle(0, 0, 23, rim);
    pen.Circle(0, 0, 18.5, Cream, 0.6);
    for (int hour = 0; hour < 12; ++hour) {
        // The turn ends with each pass, so the angles don't add up.
        const auto turned = pen.At(0, 0, 1, hour * 30);
        pen.Rod("M0,-16v1.5", Ink, 0.9, 0);
    }
    for (const int length : {9, 13}) {
        // The hands turn independently, so they needn't show a possible time.
        const auto turned = pen.At(0, 0, 1, pen.Between(0, 360));
        pen.Rod(Svg("M0,0v{}", -length), Ink, 1.5, 0);
    }
}

const Prop Chimney(76, 130, [](ScenePen& pen) {
    const Colour brick = pen.Pick({Brick, Stone, Copper});
    pen.Rect(-30, -104, 60, 104, brick, 0);
    DrawBricks(pen, {-33, -100, 36, 0}, brick, 0.7);
    constexpr Prop Pots(50, 26, [](ScenePen& pen) {
        for (const int side : {-1, 1}) {
            pen.Shape(Svg("M{},0l2,-24h14l2,24Z", 13 * side - 9), Clay, 0.8);
            pen.Rect(13 * side - 10, -28, 20, 6, Tint(Clay, 0.2), 2, 0.7);
        }
    });
    // The spot lies 2 below the top of the slab, which is drawn afterwards and hides the foot of
    // what stands there.
    pen.Offer("chimney", {0, -114}, Seated, {.standIn = Pots});
    pen.Rect(-38, -116, 76, 16, pen.setting.IsWinter() ? Snow : Tint(Stone, 0.3), 4);
});

const Prop WeatherVane(80, 110, [](ScenePen& pen) {
    pen.Line("M0,0V-80M-22,-40h44", 1.1);
    pen.Shape("M-34,-90q26,-26 50,-3l17,-12v30l-17,-12q-24,23 -50,-3Z", Gold);
    pen.Circle(-20, -92, 2.2, Ink, 0);
    pen.Circle(0, -40, 5, Gold, 0.7);
});

const Prop Flag(64, 110, [](ScenePen& pen) {
    pen.Rod("M0,0V-104", Cream, 3, 0.7);
    pen.Shape("M3,-102Q20,-110 34,-98T62,-96Q46,-80 32,-80T3,-72Z", pen.AnyBold(), 0.8);
    pen.Circle(0, -107, 4, Gold, 0.6);
});

} // namespace bake::levels
