/*
 * Covers the page with long strips of ground, each laid by its own function. A lay function paints
 * its ground straight away but hands its pieces to the shared Site, which draws them once the last
 * strip is down, so no later ground can cover an earlier piece. PlanStrips chooses the sequence
 * and DrawStation steps v along by each strip's width so that they meet without gaps. LineBack
 * sets the large things in a row, and Repeat strews small ones around them.
 */
#include "bake/levels/layout/rows.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"
#include "bake/levels/scenes/station/platform_props.h"
#include "bake/levels/scenes/station/trains.h"

namespace bake::levels {

// A railway station seen from above at a slant: tracks, platforms and yards in long strips across the page.
namespace {

/// A strip runs along u, and lies between two values of v.
struct Strip {
    void (*lay)(ScenePen& pen, Site& site, const Box& area);
    double width;
};

void Repeat(Site& site, const Pieces& pieces, const Box& area, int times) {
    for (int round = 0; round < times; ++round) {
        site.Scatter(pieces, area);
    }
}

/// Sets pieces end to end along a strip, far enough in that a train behind them still shows.
void LineBack(ScenePen& pen, Site& site, const Box& area, const Pieces& pieces, double gap, double setBack = 130) {
    // U is the left edge of the next piece while Add takes its centre, hence the half sizes. With
    // a half width of 120 and a gap of 110, pieces starting at 0 and 350 are centred on 120 and
    // 470. The last may stick out past the right end, since just its left edge is tested.
    for (double u = area.left + pen.Between(0, 120); u < area.right;) {
        const Piece piece = pen.Deal(pieces);
        site.Add(piece, {u + piece.half.x, area.top + piece.half.y + setBack});
        u += 2 * piece.half.x + gap;
    }
}

void Pave(ScenePen& pen, const Box& area, Colour paving) {
    const auto flat = pen.Transformed(OnGround());
    pen.Shape(Oblong(area), paving, 0.9);
    Outline flags;
    int row = 0;
    // Squares of 44 at every 88, with odd rows moved along by 44, make a chequerboard. Stopping 60
    // short keeps the last row above bottom - 16, clear of the gold line at bottom - 14.
    for (double v = area.top + 24; v < area.bottom - 60; v += 44, ++row) {
        for (double u = area.left + row % 2 * 44; u < area.right; u += 88) {
            flags += Oblong(u, v, 44, 44);
        }
    }
    pen.Fill(flags, Shade(paving, 0.06));
    pen.Line(Svg("M{0},{2}H{1}M{0},{3}H{1}", area.left, area.right, area.top + 12, area.bottom - 14), 2.4, Gold);
}

void LayTrack(ScenePen& pen, Site& site, const Box& area) {
    const Colour ballast = pen.setting.IsWinter() ? Mix(Stone, Snow, 0.5) : Shade(Stone, 0.14);
    // RunTrain works out the same line for its cars, so the two must change together.
    const double middle = area.Centre().y + 10;
    pen.Shape(Oblong(area).Transformed(GroundPlane), ballast, 0.8);
    pen.Shape(Oblong(0, 0, area.Width(), 20).Transformed(OnFront(area.left, area.top)), Brick, 0.8);
    // Starts after the ballast and the brick face, which bring their own transforms and would
    // otherwise be transformed twice.
    const auto flat = pen.Transformed(OnGround());
    for (int pebble = 0; pebble < 260; ++pebble) {
        pen.Circle(pen.Between(area.left, area.right), pen.Between(area.top + 26, area.bottom), pen.Between(3, 6),
                   pen.Pick({Shade(ballast, 0.15), Tint(ballast, 0.3)}), 0);
    }
    // Sleepers come before the rails so that the rails lie on top. They reach 58 to either side of
    // the middle, and the rails run at 40.
    for (double u = area.left; u < area.right; u += 40) {
        pen.Rect(u, middle - 58, 17, 116, Bark, 2, 0.6);
    }
    for (const int side : {-1, 1}) {
        pen.Rod(Svg("M{},{}H{}", area.left, middle + 40 * side, area.right), Tint(Stone), 6, 0.7);
    }
    site.Add({Signal, 1}, {pen.Between(area.left + 500, area.right - 500), area.bottom - 4});
}

/// Couples `cars` up behind a locomotive, somewhere along a track.
void RunTrain(ScenePen& pen, Site& site, const Box& area, Colour livery, const Pieces& cars) {
    LayTrack(pen, site, area);
    Point at{area.right - pen.Deal({420, 700, 1000, 1250}), area.Centre().y + 10};
    site.Force(Locomotive(livery), at);
    // Cars follow to the left at 320 apart: with the locomotive at right - 420, the first two are
    // at right - 740 and right - 1060.
    for (const Piece& car : cars) {
        at.x -= 2 * CarHalfLength;
        site.Force(car, at);
    }
}

void Express(ScenePen& pen, Site& site, const Box& area) {
    // Dealt once and passed to both the locomotive and its carriages, so that the train matches.
    const Colour livery = pen.Deal({Clay, Pine, Blue, Plum, Teal});
    RunTrain(pen, site, area, livery, Pieces(pen.Roll(3, 4), Carriage(livery)));
}

void GoodsTrain(ScenePen& pen, Site& site, const Box& area) {
    RunTrain(pen, site, area, pen.Pick({Gold, Pine, Copper}), pen.Shuffled<Piece>({Wagon, Wagon, Tanker, Wagon}));
}

void Platform(ScenePen& pen, Site& site, const Box& area) {
    Pave(pen, area, pen.Deal({Tint(Sand, 0.2), Tint(Rose, 0.45), Tint(Stone, 0.5), Tint(Blue, 0.62)}));
    LineBack(pen, site, area,
             {Shelter, {Newsstand, 1}, {StationClock, 1}, Stall, Timetable, Shelter, {StreetLamp, 1}, Bench}, 110, 110);
    Repeat(site,
           {Luggage, Trolley, Suitcase, Planter, Trunk, PottedTree, PillarBox, Basket, Hatbox, Churn, Bird, Carton,
            OpenFloor, Bird},
           area.Grown(-14), 4);
}

void Concourse(ScenePen& pen, Site& site, const Box& area) {
    Pave(pen, area, Tint(Clay, 0.62));
    LineBack(pen, site, area,
             {Cottage(120, 84, 2, BakeryClutter), ClockTower, Cottage(112, 84, 1, LibraryClutter),
              Cottage(116, 84, 1, GardenClutter), Cottage(110, 84, 2)},
             60, 30);
    // The deepest buildings run from 30 to 30 + 2 * 84 = 198, so this also holds 32 of open ground
    // in front of them.
    site.Reserve({area.left, area.top, area.right, area.top + 230});
    Repeat(site, {CafeTable, Bicycle, Planter, Luggage, PottedTree, PillarBox, Bench, Suitcase, Bird, Tulips},
           area.Grown(-10), 4);
}

void Yard(ScenePen& pen, Site& site, const Box& area) {
    pen.Shape(Oblong(area).Transformed(GroundPlane), pen.setting.IsWinter() ? Snow : Mix(Sand, Wood, 0.3), 0.8);
    // Uses the default set-back of 130, which leaves the back of the yard low enough to see a
    // train over it.
    LineBack(pen, site, area, {WaterTower, Handcart, Haystack, Handcart}, 220);
    Repeat(site, {CargoBox, Barrel, Logs, Crate, Sack, Churn, CargoBox, Handcart, Carton, Hen, Bucket, Pumpkin},
           area.Grown(-8), 7);
}

void Gardens(ScenePen& pen, Site& site, const Box& area) {
    for (double u = area.left; u < area.right; u += 150) {
        site.Add(Fence, {u, area.bottom - 10});
    }
    LineBack(pen, site, area, {Tree, Fir, Birch, WashingLine, Tree, Well}, 130, 210);
    Repeat(site,
           {VegetableBed, Bush, Beehive, Hen, pen.setting.IsWinter() ? Snowman : WateringCan, Posy, Posy, Posy,
            Mushroom, Fern},
           area.Grown(-8), 7);
}

constexpr Strip Line{Express, 170};
constexpr Strip GoodsLine{GoodsTrain, 170};
constexpr Strip Siding{LayTrack, 150};
constexpr Strip Island{Platform, 390};
constexpr Strip Hall{Concourse, 500};
constexpr Strip Depot{Yard, 360};
constexpr Strip Green{Gardens, 380};

/// The strips from the top right corner of the page to the bottom left.
std::vector<Strip> PlanStrips(ScenePen& pen) {
    // The shuffle moves whole sections, so the strips inside one keep their order and an island
    // platform still follows its track.
    const std::vector<std::vector<Strip>> sections =
        pen.Shuffled<std::vector<Strip>>({{Hall, Line, Island},
                                          {Line, Siding, Island},
                                          {GoodsLine, Depot},
                                          {pen.Pick({Line, GoodsLine}), Green},
                                          {Line, Island},
                                          {pen.Pick({Hall, Depot})},
                                          {Siding, GoodsLine, Green}});
    // Round brackets make one to three copies of Green; braces would list the two values as
    // elements instead.
    std::vector<Strip> strips(1 + pen.Plan(3), Green);
    for (const std::vector<Strip>& section : sections) {
        strips.insert(strips.end(), section.begin(), section.end());
    }
    return strips;
}

} // namespace

void DrawStation(ScenePen& pen) {
    constexpr double Margin = 260;
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    Site site(pen);
    DrawMeadow(pen);
    // Starts up to 120 beyond the top right corner, so that the first strip can begin off the
    // page.
    double v = GroundAt({PageWidth, 0}).y - pen.Between(0, 120);
    for (const Strip& strip : PlanStrips(pen)) {
        // The page's left edge is where u equals v.
        strip.lay(pen, site,
                  {v - Margin, v, v + strip.width + PageWidth / GroundPlane.xAxis.x + Margin, v + strip.width});
        v += strip.width;
    }
    // Must wait for the loop to finish, as the pieces belong on top of the ground of all the
    // strips.
    site.Draw();
    pen.Relight();
}

} // namespace bake::levels
