#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/library/bays.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// The inside of a library tower: galleries of books, wall to wall, round an atrium that rises to a glass dome.
namespace {

constexpr int Galleries = 6;
constexpr double DomeFoot = 330;
constexpr double Pitch = (PageHeight - DomeFoot) / Galleries;
constexpr double Fascia = 30;

enum class Centrepiece { Orrery, Tree, SpiralStair, Flights, Clockwork };

/// The open atrium: where its middle is at the top and the bottom, and how many galleries it cuts through.
struct Atrium {
    double topX;
    double bottomX;
    double halfWidth;
    int depth;
    Centrepiece centrepiece;

    double XAt(int gallery) const { return std::lerp(topX, bottomX, static_cast<double>(gallery) / (depth - 1)); }

    double Floor() const { return DomeFoot + depth * Pitch - Fascia - 24; }
};

Atrium PlanAtrium(ScenePen& pen) {
    constexpr std::array Places{800.0, 480.0, 1180.0, 640.0};
    const double x = Places[pen.Plan(Places.size())];
    switch (static_cast<Centrepiece>(pen.Plan(5))) {
    case Centrepiece::Orrery: return {x, x, 290, pen.Roll(3, 4), Centrepiece::Orrery};
    case Centrepiece::Tree: return {x, x, 300, pen.Roll(4, 5), Centrepiece::Tree};
    case Centrepiece::SpiralStair:
        return {x, x, pen.Between(150, 210), pen.Roll(4, Galleries), Centrepiece::SpiralStair};
    case Centrepiece::Flights:
        return {pen.Between(400, 520), pen.Between(900, 1200), 230, pen.Roll(4, Galleries), Centrepiece::Flights};
    default: return {x, x, 260, 3, Centrepiece::Clockwork};
    }
}

void DrawDome(ScenePen& pen, Colour wood) {
    DrawSky(pen, DomeFoot + 200);
    for (int rib = -5; rib <= 5; ++rib) {
        pen.Rod(Svg("M{},{}Q{},60 {},-40", 800 + rib * 170, DomeFoot, 800 + rib * 160, 800 + rib * 70), Gold, 8, 0.8);
    }
    pen.Rod("M-20,230Q800,130 1620,230M-20,90Q800,0 1620,90", Gold, 6, 0.8);
    DrawRailing(pen, 0, PageWidth, DomeFoot - 24, wood);
    LineUp(pen, 0, PageWidth, DomeFoot - 22, {Telescope, BigPlant, FloorGlobe, BookPile, PottedTree, Lectern, Owl}, 30);
    pen.Rect(-10, DomeFoot - Fascia, PageWidth + 20, Fascia, wood, 0);
}

void DrawStainedWindow(ScenePen& pen, double x, double bottom, double half, double height) {
    const auto placed = pen.At(x, bottom);
    const Outline pane = Svg("M{0},0V{2}A{1},{1} 0 0 1 {1},{2}V0Z", -half, half, half - height);
    pen.Rod(pane, Tint(Stone), 22);
    {
        const auto inside = pen.Clipped(pane);
        int row = 0;
        for (double y = 0; y > -height - 40; y -= 30, ++row) {
            for (double across = -half + row % 2 * 22; across < half + 44; across += 44) {
                pen.Shape(Svg("M{},{}l22,-30 -22,-30 -22,30Z", across, y + 30),
                          pen.Chance(0.3) ? Tint(pen.AnyBold(), 0.3)
                                          : Tint(pen.setting.SkyAt(-y / height), pen.Between(0.1, 0.4)),
                          0.45);
            }
        }
    }
    pen.Line(pane, 1);
    pen.Shape(Rosette(0, half - height, half * 0.5, 10), Rose);
    pen.Shape(Rosette(0, half - height, half * 0.26, 8), Gold, 0.7);
}

void DrawGear(ScenePen& pen, Point centre, double radius, Colour metal) {
    const auto placed = pen.At(centre, 1, pen.Between(0, 40));
    const int teeth = static_cast<int>(radius / 6);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto turned = pen.At(0, 0, 1, 360.0 * tooth / teeth);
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
    pen.Rod(Polyline({{sun.x, DomeFoot}, sun}), Gold, 4, 0.7);
    const auto placed = pen.At(sun);
    pen.Shape(Star(0, 0, 104, 14, 0.72), Flame);
    pen.Circle(0, 0, 66, Gold);
    for (int orbit = 0; orbit < 3; ++orbit) {
        const auto tilted = pen.At(0, 0, 1, orbit * 48 - 42);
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
        pen.Line(Svg("M{},{}v130", crown.x + 30, crown.y), 0.6);
        DrawPaperLantern(pen, crown.x + 30, crown.y + 130, Gold);
        DrawFoliage(pen, crown.x, crown.y - 30, 120, 84, leaves);
        pen.Offer("tree", crown + Point{0, 20}, Seated, {.slide = 60, .sink = 14});
        for (const int side : {-1, 1}) {
            DrawFoliage(pen, crown.x + 56 * side, crown.y + 34, 66, 38, leaves);
        }
    }
    DrawPot(pen, 190, 90);
}

void DrawSpiralStair(ScenePen& pen, const Atrium& atrium) {
    constexpr int StepsPerTurn = 16;
    const double rise = Pitch / StepsPerTurn;
    const double reach = atrium.halfWidth + 6;
    const auto placed = pen.At(atrium.topX, atrium.Floor());
    for (bool isNear : {false, true}) {
        if (isNear) {
            pen.Rect(-20, -atrium.depth * Pitch, 40, atrium.depth * Pitch, Gold, 0);
        }
        for (int step = 0; step < StepsPerTurn * atrium.depth - 2; ++step) {
            const double angle = 2 * Pi * step / StepsPerTurn;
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
    for (int gallery = 0; gallery + 1 < atrium.depth; ++gallery) {
        const Point top{atrium.XAt(gallery) - atrium.halfWidth, DomeFoot + (gallery + 1) * Pitch - Fascia - 30};
        const Point step{(atrium.XAt(gallery + 1) + atrium.halfWidth - top.x) / Steps, Pitch / Steps};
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
    pen.Rod("M0,400V880", Gold, 8);
    pen.Circle(0, 880, 62, Gold);
    pen.Shape(Star(0, 880, 38), Cream, 0.7);
    for (const Point gear : {Point{-140, 130}, {130, 150}, {-130, 560}, {20, 640}, {150, 540}}) {
        DrawGear(pen, gear, pen.Between(72, 100), pen.Deal({Copper, Gold, Stone, Teal}));
    }
    pen.Offer("clock", {0, 196}, Upright, {.slide = 40, .sink = 20});
    DrawClockFace(pen, 0, 350, 180, Bark);
}

void DrawAtriumWall(ScenePen& pen, const Atrium& atrium, Colour paper) {
    const Box wall{0, DomeFoot, PageWidth, PageHeight};
    pen.Fill(Oblong(wall), Shade(paper, 0.12));
    DrawBricks(pen, wall, Shade(paper, 0.12));
    for (int gallery = 0; gallery < atrium.depth; ++gallery) {
        const double bottom = DomeFoot + (gallery + 1) * Pitch - 90;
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

void DrawGalleryFloor(ScenePen& pen, double left, double right, double y, Colour wood, Colour carpet) {
    DrawFloor(pen, left, right, y - Fascia - FloorDepth, Wood, false);
    pen.Rect(left, y - Fascia - 40, right - left, 26, carpet, 0, 0.6);
    pen.Line(Svg("M{},{}H{}", left, y - Fascia - 27, right), 1, Tint(carpet, 0.6));
    LineUp(pen, left + 10, right - 10, y - Fascia - 12,
           {Armchair, BookPile, BookPile, Lectern, BookTrolley, ReadingTable, FloorGlobe, BigPlant, Pouf, Carton,
            Basket, FloorLamp, OpenFloor},
           50, 0.92);
    pen.Rect(left - 8, y - Fascia, right - left + 16, Fascia, wood, 5);
    for (double x = left + 20; x < right; x += 44) {
        pen.Fill(Star(x, y - Fascia / 2, 7, 4), Gold);
    }
}

void DrawGallery(ScenePen& pen, double left, double right, int gallery, Colour wood, Colour paper) {
    const double top = DomeFoot + gallery * Pitch;
    const double floor = top + Pitch - Fascia - FloorDepth;
    DrawBays(pen, {left, top, right, floor}, wood, paper);
    if (right - left > 300) {
        const double x = pen.Between(left + 90, right - 90);
        DrawLadder(pen, {x + 40 * pen.Side(), floor + 14}, {x, top + 30});
    }
    DrawGalleryFloor(pen, left, right, top + Pitch, wood, pen.Pick({Clay, Teal, Plum, Blue}));
    if (pen.Chance(0.3)) {
        DrawVine(pen, pen.Pick({left + 6, right - 6}), top, pen.Roll(8, 16));
    }
}

} // namespace

void DrawLibrary(ScenePen& pen) {
    const Atrium atrium = PlanAtrium(pen);
    const Colour wood = pen.Pick({Bark, Wood, Teal, Tint(Blue, 0.1), Mix(Clay, Bark, 0.3), Sand, Mix(Sage, Leaf, 0.5)});
    const Colour paper =
        pen.Pick({Tint(Sage, 0.1), Tint(Rose, 0.1), Tint(Plum, 0.35), Tint(Gold, 0.4), Tint(Blue, 0.35)});
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    pen.isIndoors = true;
    DrawDome(pen, wood);
    DrawAtriumWall(pen, atrium, paper);
    for (int gallery = 0; gallery < Galleries; ++gallery) {
        if (gallery >= atrium.depth) {
            DrawGallery(pen, -10, PageWidth + 10, gallery, wood, paper);
            continue;
        }
        const double left = atrium.XAt(gallery) - atrium.halfWidth;
        const double right = atrium.XAt(gallery) + atrium.halfWidth;
        if (gallery + 1 == atrium.depth) {
            DrawGalleryFloor(pen, left, right, DomeFoot + atrium.depth * Pitch, wood, Clay);
        }
        DrawGallery(pen, -10, left, gallery, wood, paper);
        DrawGallery(pen, right, PageWidth + 10, gallery, wood, paper);
        if (gallery % 2 == 0) {
            DrawGarland(pen, {left, DomeFoot + gallery * Pitch}, {right, DomeFoot + gallery * Pitch}, 30,
                        Garland::Lanterns);
        }
    }
    switch (atrium.centrepiece) {
    case Centrepiece::Orrery: DrawOrrery(pen, atrium); break;
    case Centrepiece::Tree: DrawIndoorTree(pen, atrium); break;
    case Centrepiece::SpiralStair: DrawSpiralStair(pen, atrium); break;
    case Centrepiece::Flights: DrawFlights(pen, atrium); break;
    case Centrepiece::Clockwork: DrawClockwork(pen, atrium); break;
    }
}

} // namespace bake::levels
