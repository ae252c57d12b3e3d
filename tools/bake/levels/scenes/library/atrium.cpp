/*
 * Plans the open shaft in the middle of the library and draws its far wall, its windows and the
 * centrepiece that fills it. The plan is made once and handed to the other functions, which take
 * their positions from it and leave it unchanged. The wall has to be painted before the galleries
 * and the centrepiece after them. Most of the pieces first move the pen's origin to a fixed point,
 * such as the dome's foot or the atrium's floor, and measure from there.
 */
#include "bake/levels/scenes/library/atrium.h"

#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawStainedWindow(ScenePen& pen, double x, double bottom, double half, double height) {
    const auto placed = pen.At(x, bottom);
    // The arch is a half circle of radius half, so the sides stop at half - height and the crown
    // comes exactly to height. The window must therefore be taller than half.
    const Outline pane = Svg("M{0},0V{2}A{1},{1} 0 0 1 {1},{2}V0Z", -half, half, half - height);
    pen.Rod(pane, Tint(Stone), 22);
    {
        const auto inside = pen.Clipped(pane);
        int row = 0;
        // Lays diamonds 44 wide and 60 tall. Rows are half a diamond apart, and odd rows shift by
        // half a width, so they interlock without gaps. The loop runs past the crown to fill the
        // arch, and the clip trims the rest.
        for (double y = 0; y > -height - 40; y -= 30, ++row) {
            for (double across = -half + row % 2 * 22; across < half + 44; across += 44) {
                pen.Shape(Svg("M{},{}l22,-30 -22,-30 -22,30Z", across, y + 30),
                          pen.Chance(0.3) ? Tint(pen.AnyBold(), 0.3)
                                          : Tint(pen.setting.SkyAt(-y / height), pen.Between(0.1, 0.4)),
                          0.45);
            }
        }
    }
    // Drawn again because the panes have covered the inner half of the first outline.
    pen.Line(pane, 1);
    pen.Shape(Rosette(0, half - height, half * 0.5, 10), Rose);
    pen.Shape(Rosette(0, half - height, half * 0.26, 8), Gold, 0.7);
}

void DrawGear(ScenePen& pen, Point centre, double radius, Colour metal) {
    const auto placed = pen.At(centre, 1, pen.Between(0, 40));
    // One tooth for every 6 of radius keeps the spacing at the rim about even: a radius of 72 gets
    // 12 teeth, and 100 gets 16.
    const int teeth = static_cast<int>(radius / 6);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // The turn ends with each pass, so angles are counted from the gear's own tilt and do not
        // add up.
        const auto turned = pen.At(0, 0, 1, 360.0 * tooth / teeth);
        // Reaches 10 inside the rim, so the disc painted next covers the root of the tooth.
        pen.Rect(-10, -radius - 14, 20, 24, metal, 3, 0.85);
    }
    pen.Circle(0, 0, radius, metal);
    for (int hole = 0; hole < 5; ++hole) {
        const auto turned = pen.At(0, 0, 1, 72 * hole);
        pen.Circle(0, -radius * 0.56, radius * 0.22, Shade(metal, 0.5), 0.7);
    }
    pen.Circle(0, 0, radius * 0.16, Cream, 0.8);
}

void DrawOrrery(ScenePen& pen, const Atrium& atrium) {
    const Point sun{atrium.topX, DomeFoot + 430};
    // Drawn in page coordinates, before the origin moves to the sun.
    pen.Rod(Polyline({{sun.x, DomeFoot}, sun}), Gold, 4, 0.7);
    const auto placed = pen.At(sun);
    pen.Shape(Star(0, 0, 104, 14, 0.72), Flame);
    pen.Circle(0, 0, 66, Gold);
    for (int orbit = 0; orbit < 3; ++orbit) {
        const auto tilted = pen.At(0, 0, 1, orbit * 48 - 42);
        // The widest orbit reaches 254 and its planets add up to 34, which makes 288 and just fits
        // the half width of 290 that PlanAtrium gives the orrery. Change these numbers together.
        const double reach = 170 + orbit * 42;
        pen.Rod(Oval(0, 0, reach, reach * 0.56), Gold, 4, 0.7);
        for (const int side : {-1, 1}) {
            const double radius = pen.Between(20, 34);
            pen.Circle(reach * side, 0, radius, pen.AnyBold());
            pen.Line(Svg("M{},-4q{},12 {},0", reach * side - radius + 3, radius - 3, 2 * radius - 6), 1.4, Cream);
        }
    }
    for (const Point seat : {Point{-150, 400}, {140, 470}}) {
        pen.Line(Svg("M{0},130L{1},{3}M{0},130L{2},{3}", seat.x * 0.8, seat.x - 40, seat.x + 40, seat.y - 30), 0.7);
        pen.Put(Basket, seat.x, seat.y);
    }
}

void DrawIndoorTree(ScenePen& pen, const Atrium& atrium) {
    const auto placed = pen.At(atrium.topX, atrium.Floor());
    pen.Silhouette({Tube({{0, -30}, {-24, -400}, {24, -800}, {0, -1200}}, 56, 22),
                    Tube({{-20, -380}, {-120, -500}, {-190, -640}}, 24, 12),
                    Tube({{10, -620}, {120, -720}, {180, -880}}, 22, 12)},
                   Bark);
    pen.Line("M-10,-120v-70M16,-220v-60M-30,-330v-50M14,-700v-60", 0.6);
    for (const Point crown : {Point{0, -1330},
                              {-140, -1220},
                              {140, -1190},
                              {-20, -1110},
                              {-150, -980},
                              {170, -920},
                              {-170, -680},
                              {130, -500}}) {
        const Colour leaves = pen.Deal(pen.setting.Crowns());
        // The cord starts inside the crown, and the foliage that follows hides its top end. Crowns
        // are listed roughly from the highest down, so lower ones overlap the lanterns above.
        pen.Line(Svg("M{},{}v130", crown.x + 30, crown.y), 0.6);
        DrawPaperLantern(pen, crown.x + 30, crown.y + 130, Gold);
        DrawFoliage(pen, crown.x, crown.y - 30, 120, 84, leaves);
        pen.Offer("tree", crown + Point{0, 20}, Seated, {.slide = 60, .sink = 14});
        for (const int side : {-1, 1}) {
            DrawFoliage(pen, crown.x + 56 * side, crown.y + 34, 66, 38, leaves);
        }
    }
    // Comes last, to cover the foot of the trunk.
    DrawPot(pen, 190, 90);
}

void DrawSpiralStair(ScenePen& pen, const Atrium& atrium) {
    constexpr int StepsPerTurn = 16;
    // One full turn climbs exactly one gallery, so the stair passes each floor at the same side.
    const double rise = GalleryPitch / StepsPerTurn;
    const double reach = atrium.halfWidth + 6;
    const auto placed = pen.At(atrium.topX, atrium.Floor());
    // Two passes make the stair wind round its column: the far half of every turn, then the
    // column, then the near half over it.
    for (bool isNear : {false, true}) {
        if (isNear) {
            pen.Rect(-20, -atrium.depth * GalleryPitch, 40, atrium.depth * GalleryPitch, Gold, 0);
        }
        for (int step = 0; step < StepsPerTurn * atrium.depth - 2; ++step) {
            const double angle = 2 * Pi * step / StepsPerTurn;
            // The 0.2 radians are about half a step, so a tread is sorted by its middle. Steps 0
            // to 7 of each turn count as near and 8 to 15 as far, eight of each.
            if ((std::sin(angle + 0.2) > 0) != isNear) {
                continue;
            }
            const Point from{reach * std::cos(angle), -rise * (step + 1)};
            const Point to{reach * std::cos(angle + 2 * Pi / StepsPerTurn), from.y - rise};
            const Colour tread = isNear ? Tint(Wood, 0.25) : Shade(Wood, 0.25);
            const double middle = (from.x + to.x) / 2;
            if (step % 4 == 1) {
                pen.Offer("stair", {middle * 0.8, from.y}, Seated);
            } else if (pen.Chance(0.2)) {
                pen.Put(pen.Pick({BookStack, Candle, PottedPlant}), middle * 0.8, from.y);
            }
            // Including 0 in both limits stretches every tread to the column, even where its outer
            // edge lies wholly to one side.
            pen.Shape(
                Oblong({std::min({from.x, to.x, 0.0}), from.y, std::max({from.x, to.x, 0.0}), from.y + rise * 0.7}, 3),
                tread, 0.8);
            pen.Rod(Polyline({from, from + Point{0, -66}}), Cream, 3, 0.6);
            pen.Rod(Polyline({from + Point{0, -66}, to + Point{0, -66}}), tread, 7, 0.8);
        }
    }
}

void DrawFlights(ScenePen& pen, const Atrium& atrium) {
    constexpr int Steps = 16;
    // A flight links two galleries, so there is one fewer than the atrium's depth.
    for (int gallery = 0; gallery + 1 < atrium.depth; ++gallery) {
        const Point top{atrium.XAt(gallery) - atrium.halfWidth, DomeFoot + (gallery + 1) * GalleryPitch - Fascia - 30};
        // Each flight falls from the left edge of one opening to the right edge of the next. With
        // a depth of 4 and the middle going from 450 to 1050, the first runs from 220 to 880, or
        // 41.25 a tread.
        const Point step{(atrium.XAt(gallery + 1) + atrium.halfWidth - top.x) / Steps, GalleryPitch / Steps};
        pen.Rod(Polyline({top + Point{0, 36}, top + step * Steps + Point{-20, 20}}), Wood, 30);
        for (int tread = 0; tread < Steps; ++tread) {
            const Point at = top + step * tread;
            if (tread % 4 == 2) {
                pen.Offer("stair", at + Point{20, 0}, Seated, {.standIn = pen.Pick({BookStack, Lantern, PottedPlant})});
            }
            pen.Rect(at.x - 6, at.y, step.x + 14, step.y, Tint(Wood, 0.25), 2, 0.8);
            pen.Rod(Polyline({at, at + Point{0, -62}}), Cream, 3, 0.6);
        }
        pen.Rod(Polyline({top + Point{0, -62}, top + step * (Steps - 1) + Point{0, -62}}), Wood, 8, 0.8);
    }
}

void DrawClockwork(ScenePen& pen, const Atrium& atrium) {
    const auto placed = pen.At(atrium.topX, DomeFoot);
    // The top of the rod lies behind the clock face, which is drawn last, over the rod and the
    // gears.
    pen.Rod("M0,400V880", Gold, 8);
    pen.Circle(0, 880, 62, Gold);
    pen.Shape(Star(0, 880, 38), Cream, 0.7);
    for (const Point gear : {Point{-140, 130}, {130, 150}, {-130, 560}, {20, 640}, {150, 540}}) {
        DrawGear(pen, gear, pen.Between(72, 100), pen.Deal({Copper, Gold, Stone, Teal}));
    }
    pen.Offer("clock", {0, 196}, Upright, {.slide = 40, .sink = 20});
    DrawClockFace(pen, 0, 350, 180, Bark);
}

} // namespace

// The depth must be at least 2, because XAt divides by one less than it, and at most Galleries.
// The number passed to Plan has to match the count of centrepieces.
Atrium PlanAtrium(ScenePen& pen) {
    constexpr std::array Places{800.0, 480.0, 1180.0, 640.0};
    const double x = Places[pen.Plan(Places.size())];
    switch (static_cast<Centrepiece>(pen.Plan(5))) {
    case Centrepiece::Orrery: return {x, x, 290, pen.Roll(3, 4), Centrepiece::Orrery};
    case Centrepiece::Tree: return {x, x, 300, pen.Roll(4, 5), Centrepiece::Tree};
    case Centrepiece::SpiralStair:
        return {x, x, pen.Between(150, 210), pen.Roll(4, Galleries), Centrepiece::SpiralStair};
    case Centrepiece::Flights:
        // Only here do the top and bottom differ, so the opening drifts to the right as it goes
        // down. Values in braces are evaluated from left to right, which keeps the random draws in
        // a fixed order.
        return {pen.Between(400, 520), pen.Between(900, 1200), 230, pen.Roll(4, Galleries), Centrepiece::Flights};
    default: return {x, x, 260, 3, Centrepiece::Clockwork};
    }
}

void DrawAtriumWall(ScenePen& pen, const Atrium& atrium, Colour paper) {
    const Box wall{0, DomeFoot, PageWidth, PageHeight};
    pen.Fill(Oblong(wall), Shade(paper, 0.12));
    DrawBricks(pen, wall, Shade(paper, 0.12));
    for (int gallery = 0; gallery < atrium.depth; ++gallery) {
        const double bottom = DomeFoot + (gallery + 1) * GalleryPitch - 90;
        // A narrow opening gets one window in its middle and a wide one gets a pair. The pair can
        // use topX for every gallery because the only atrium that drifts has a half width of 230
        // and so takes the first branch.
        if (atrium.halfWidth < 240) {
            DrawStainedWindow(pen, atrium.XAt(gallery), bottom, atrium.halfWidth * 0.6, 280);
        } else {
            for (const int side : {-1, 1}) {
                DrawStainedWindow(pen, atrium.topX + side * atrium.halfWidth * 0.48, bottom, atrium.halfWidth * 0.33,
                                  280);
            }
        }
    }
    pen.CatchLight();
}

void DrawCentrepiece(ScenePen& pen, const Atrium& atrium) {
    switch (atrium.centrepiece) {
    case Centrepiece::Orrery: DrawOrrery(pen, atrium); break;
    case Centrepiece::Tree: DrawIndoorTree(pen, atrium); break;
    case Centrepiece::SpiralStair: DrawSpiralStair(pen, atrium); break;
    case Centrepiece::Flights: DrawFlights(pen, atrium); break;
    case Centrepiece::Clockwork: DrawClockwork(pen, atrium); break;
    }
}

} // namespace bake::levels
