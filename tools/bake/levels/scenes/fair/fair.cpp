#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/fair/rides.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A fairground, most often under snow: great rides set among curving walks that are lined with booths and lanterns.
namespace {

struct Pitch {
    const Piece* ride;
    Point at;
};

struct Fairground {
    std::vector<Pitch> rides;
    std::vector<std::vector<Point>> walks;
};

const std::vector<Fairground> Fairgrounds{
    {{{&FerrisWheel, {430, 800}},
      {&BigTop, {1200, 620}},
      {&Rink, {800, 1420}},
      {&Carousel, {330, 2180}},
      {&HelterSkelter, {1420, 1900}},
      {&Teacups, {1180, 2340}}},
     {{{800, -60}, {830, 600}, {800, 1080}},
      {{800, 1080}, {1300, 1300}, {1220, 1680}, {800, 1780}, {380, 1680}, {300, 1300}, {800, 1080}},
      {{800, 1780}, {740, 2200}, {800, 2750}}}},
    {{{&Rink, {480, 560}},
      {&HelterSkelter, {1360, 760}},
      {&Carousel, {340, 1400}},
      {&FerrisWheel, {1150, 1780}},
      {&Maypole, {780, 1160}},
      {&BigTop, {420, 2300}}},
     {{{1150, -60}, {1020, 700}, {500, 980}, {-60, 940}},
      {{1020, 700}, {1040, 1100}, {680, 1560}, {760, 1980}, {1150, 2260}, {1660, 2300}},
      {{680, 1560}, {300, 1740}, {-60, 1700}}}},
    {{{&BigTop, {360, 560}},
      {&Teacups, {1240, 520}},
      {&FerrisWheel, {800, 1500}},
      {&Maypole, {220, 1440}},
      {&Carousel, {1340, 1420}},
      {&Rink, {800, 2200}}},
     {{{-60, 860}, {500, 800}, {1100, 780}, {1660, 880}},
      {{800, -60}, {790, 400}, {800, 780}},
      {{-60, 1900}, {400, 1740}, {1200, 1740}, {1660, 1900}},
      {{300, 1780}, {220, 2300}, {400, 2750}},
      {{1300, 1780}, {1380, 2300}, {1200, 2750}}}},
    {{{&Carousel, {800, 560}},
      {&HelterSkelter, {200, 900}},
      {&Rink, {1160, 1180}},
      {&BigTop, {400, 1620}},
      {&Teacups, {380, 2280}},
      {&FerrisWheel, {1200, 2360}}},
     {{{1660, 560}, {1100, 780}, {560, 920}, {600, 1260}, {860, 1640}, {700, 2000}, {780, 2750}},
      {{860, 1640}, {1250, 1560}, {1660, 1620}},
      {{700, 2000}, {300, 1940}, {-60, 2000}}}},
    {{{&FerrisWheel, {1180, 820}},
      {&Teacups, {360, 520}},
      {&Maypole, {800, 1480}},
      {&Carousel, {280, 1180}},
      {&BigTop, {1260, 2000}},
      {&Rink, {440, 2160}}},
     {{{700, -60}, {720, 700}, {640, 1250}, {500, 1520}, {800, 1700}, {1100, 1500}, {940, 1230}, {640, 1250}},
      {{1100, 1500}, {1400, 1320}, {1660, 1360}},
      {{800, 1700}, {920, 2200}, {1000, 2750}},
      {{500, 1520}, {200, 1640}, {-60, 1600}}}},
};

const Piece Sideshow(70, 70, Booth.draw, false);

const Prop LanternArch(230, 190, [](ScenePen& pen) {
    pen.Rod("M-108,0V-184M108,0V-184", Cream, 6, 0.8);
    DrawGarland(pen, {-108, -180}, {108, -180}, 18, pen.Pick({Garland::Lanterns, Garland::Pennants}));
});

/// Whether something tall standing at `foot` would neither hide a ride nor muddle its outline from behind.
bool LeavesRidesClear(const Fairground& ground, Point foot) {
    return std::ranges::none_of(ground.rides, [&](const Pitch& pitch) {
        const bool showsThrough = pitch.ride == &FerrisWheel && Distance(pitch.at - Point{0, 300}, foot) < 330;
        return showsThrough || Distance(pitch.at, foot - Point{0, 130}) < pitch.ride->half.x + 40;
    });
}

void LineWalk(ScenePen& pen, Site& site, const Fairground& ground, const std::vector<Point>& walk) {
    const std::vector<Point> steps = Spline(walk);
    for (std::size_t step = 2; step < steps.size(); step += 2) {
        const Point run = steps[step] - steps[step - 1];
        const Point across = Point{run.y, -run.x} * (1 / Distance({}, run));
        for (const int side : {-1, 1}) {
            const Point place = steps[step] + across * (150 * side);
            if (LeavesRidesClear(ground, place)) {
                site.Add(
                    pen.Deal<Piece>({Sideshow, Sideshow, Sideshow, SweetCart, {StreetLamp, 1}, Balloons, ParkBench}),
                    GroundAt(place), pen.Chance(0.5));
            }
        }
        if (step % 14 == 8 && std::abs(run.y) > std::abs(run.x) && LeavesRidesClear(ground, steps[step])) {
            site.Force({100, 4, LanternArch.draw, false}, GroundAt(steps[step]));
        }
        if (step % 14 == 2) {
            site.Force(pen.Deal({OpenFloor, Bird, Carton, Hen}), GroundAt(steps[step]));
        }
    }
}

} // namespace

void DrawFair(ScenePen& pen) {
    const Fairground& ground = Fairgrounds[pen.Plan(static_cast<int>(Fairgrounds.size()))];
    const bool isWinter = pen.setting.IsWinter();
    SendSomethingOverhead(pen);
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    Site site(pen);
    DrawMeadow(pen);
    DrawPaths(pen, ground.walks, 56, isWinter ? Mix(Sand, Rose, 0.3) : Sand);
    for (const std::vector<Point>& walk : ground.walks) {
        site.ReserveAlong(walk, 40);
    }
    for (const auto& [ride, at] : ground.rides) {
        site.Force(*ride, GroundAt(at));
    }
    for (const std::vector<Point>& walk : ground.walks) {
        LineWalk(pen, site, ground, walk);
    }
    site.Sprinkle({Fir, Sideshow, isWinter ? Fir : Tree, CafeTable, Stall, Fir}, 150,
                  [&](Point foot) { return LeavesRidesClear(ground, foot); });
    site.Sprinkle({isWinter ? Snowman : Haystack,
                   isWinter ? Sledge : Planter,
                   Bush,
                   {Barrel, 0.75},
                   Crate,
                   Parcel,
                   Bush,
                   Basket,
                   Drum,
                   Logs},
                  125);
    site.Sprinkle({Posy, Bird, Posy, Lantern, Boulder}, 125);
    site.Draw();
    pen.Relight();
}

} // namespace bake::levels
