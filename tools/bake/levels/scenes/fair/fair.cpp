/*
 * Plans walks and then rides that keep clear of them, and turns that plan into a page. The ground
 * and paths are painted at once; rides, booths and small things are gathered in a Site and drawn
 * together at the end. Rides are forced onto their planned places before the walks are lined, and
 * the looser sprinkling fills what is left. One test of whether a ride's outline stays visible
 * guards the tall things along the walks and among the trees.
 */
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
    // Points at one of the shared ride constants and owns nothing. Rides are told apart by
    // comparing this address, so a copy of a piece would not be recognised.
    const Piece* ride;
    Point at;
};

struct Fairground {
    std::vector<Pitch> rides;
    std::vector<std::vector<Point>> walks;
};

/// One walk from the top of the page to the bottom, and a turning off it to each side.
std::vector<std::vector<Point>> PlanWalks(ScenePen& pen) {
    std::vector<Point> avenue;
    double x = pen.Between(400, 1200);
    // The turnings below start from avenue points 1 to 4, so at least five are needed. The fifth
    // lies at y = 2200, which asks for a page taller than 1700.
    for (double y = -80; y < PageHeight + 500; y += 570) {
        avenue.emplace_back(x, y);
        // Turns by 150 to 420 to either side. Near a limit the clamp shortens the turn or cancels
        // it: 1300 and a step to the right stays 1300.
        x = std::clamp(x + pen.Between(150, 420) * pen.Side(), 300.0, 1300.0);
    }
    std::vector<std::vector<Point>> walks{avenue};
    for (const double edge : {-80.0, PageWidth + 80}) {
        const Point fork = avenue[pen.Deal({1, 2, 3, 4})];
        walks.push_back(
            {fork, {(fork.x + edge) / 2, fork.y + pen.Between(-140, 140)}, {edge, fork.y + pen.Between(-220, 220)}});
    }
    return walks;
}

Fairground PlanFairground(ScenePen& pen) {
    Fairground ground{.walks = PlanWalks(pen)};
    // Distances along the ground are twice as long up the page as across it.
    const auto unslanted = [](Point place) { return Point{place.x, place.y * 2}; };
    std::vector<Point> trodden;
    for (const std::vector<Point>& walk : ground.walks) {
        std::ranges::transform(Spline(walk), std::back_inserter(trodden), unslanted);
    }
    std::vector<Point> filled;
    // The wheel needs the most room and goes first, while the page is empty. DrawFair also relies
    // on it being the first ride.
    for (const Piece* ride : {&FerrisWheel, &Rink, &BigTop, &Carousel, &Teacups, &HelterSkelter, &Maypole}) {
        const double radius = ride->half.x * 1.3;
        const double height = ride == &FerrisWheel ? 680 : ride == &Rink ? 160 : 400;
        // The wheel is far wider than its footprint: the rim reaches 250 from the middle and the
        // gondolas hang beyond it.
        const double margin = ride == &FerrisWheel ? 300 : radius;
        // Keeps the top of a ride on the page. The wheel's foot is at least 840 down, so its rim,
        // 650 higher, stays 190 below the edge.
        const Point at = BestPlace(pen, {margin, height + 160, PageWidth - margin, PageHeight - 240}, [&](Point place) {
            // Checks the foot and a point 70% of the way up, so a tall ride neither stands on an
            // earlier one nor rises in front of it.
            const double crowding =
                std::min(DistanceTo(filled, place), DistanceTo(filled, place - Point{0, height * 0.7})) - radius - 200;
            // The tightest gap decides, but anything above 60 counts as 60, so roomy places tie
            // and rides are not driven to the corners.
            return std::min({crowding, DistanceTo(trodden, unslanted(place)) - radius - 100, 60.0});
        });
        ground.rides.push_back({ride, at});
        // Marks the ride's outline with two points at its foot and two wider ones at 60% of its
        // height, for the rides still to come.
        filled.insert(filled.end(), {at - Point{radius * 0.6, 0}, at + Point{radius * 0.6, 0},
                                     at - Point{radius, height * 0.6}, at + Point{radius, -height * 0.6}});
    }
    return ground;
}

const Piece Sideshow(70, 70, Booth.draw, false);

const Prop LanternArch(230, 190, [](ScenePen& pen) {
    pen.Rod("M-108,0V-184M108,0V-184", Cream, 6, 0.8);
    DrawGarland(pen, {-108, -180}, {108, -180}, 18, pen.Pick({Garland::Lanterns, Garland::Pennants}));
});

/// Whether something tall standing at `foot` would neither hide a ride nor muddle its outline from behind.
bool LeavesRidesClear(const Fairground& ground, Point foot) {
    return std::ranges::none_of(ground.rides, [&](const Pitch& pitch) {
        // The wheel can be seen through, so the ground behind it counts too, within 330 of a point
        // 300 up the page from its foot.
        const bool showsThrough = pitch.ride == &FerrisWheel && Distance(pitch.at - Point{0, 300}, foot) < 330;
        return showsThrough || Distance(pitch.at, foot - Point{0, 130}) < pitch.ride->half.x + 40;
    });
}

void LineWalk(ScenePen& pen, Site& site, const Fairground& ground, const std::vector<Point>& walk) {
    const std::vector<Point> steps = Spline(walk);
    for (std::size_t step = 2; step < steps.size(); step += 2) {
        const Point run = steps[step] - steps[step - 1];
        // A unit vector at right angles to the walk. Where the walk runs straight down the page it
        // points right, and the two sides put booths 150 to the right and left.
        const Point across = Point{run.y, -run.x} * (1 / Distance({}, run));
        for (const int side : {-1, 1}) {
            const Point place = steps[step] + across * (150 * side);
            if (LeavesRidesClear(ground, place)) {
                site.Add(
                    pen.Deal<Piece>({Sideshow, Sideshow, Sideshow, SweetCart, {StreetLamp, 1}, Balloons, ParkBench}),
                    GroundAt(place), pen.Chance(0.5));
            }
        }
        // True at steps 8, 22, 36 and so on. The arch is drawn face on, so it is left out where
        // the walk runs more across the page than along it.
        if (step % 14 == 8 && std::abs(run.y) > std::abs(run.x) && LeavesRidesClear(ground, steps[step])) {
            site.Force({100, 4, LanternArch.draw, false}, GroundAt(steps[step]));
        }
        if (step % 14 == 2) {
            // Stands in the walk itself, which DrawFair has reserved, hence Force instead of Add.
            site.Force(pen.Deal({OpenFloor, Bird, Carton, Hen}), GroundAt(steps[step]));
        }
    }
}

} // namespace

void DrawFair(ScenePen& pen) {
    const Fairground ground = PlanFairground(pen);
    const bool isWinter = pen.setting.IsWinter();
    // Called before the page is mirrored, so the flip does not apply to it.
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
    // Behind the wheel there is only open ground, so that its spokes can be made out.
    const Point wheel = ground.rides.front().at;
    site.ReserveAlong({wheel - Point{0, 250}, wheel - Point{0, 520}}, 150);
    for (const std::vector<Point>& walk : ground.walks) {
        LineWalk(pen, site, ground, walk);
    }
    site.Sprinkle({Fir, Sideshow, isWinter ? Fir : Tree, CafeTable, Stall, Fir}, 150,
                  [&](Point foot) { return LeavesRidesClear(ground, foot); });
    // These are low, so they go without the test that keeps rides in view.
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
