/*
 * Plans a valley first, then paints it from the ground up: meadow, bare earth, paths, water and
 * planks go straight to the pen, while whatever stands on the ground is collected in a Site and
 * painted together at the end. The Valley is the one plan these steps share, and its distance to
 * water decides where camps, boats, planks and trees go. Things are placed in order of importance,
 * with ground reserved in between, so the order of calls shapes the result.
 */
#include "bake/levels/layout/rows.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"
#include "bake/levels/scenes/camp/camp_props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A forest seen from above at a slant, with a river winding through it and camps in its clearings.
namespace {

constexpr double RiverHalfWidth = 88;
constexpr Point LakeRadii{390, 230};

struct Valley {
    std::vector<Point> river;
    std::vector<Point> lakes;
    std::vector<Point> clearings; ///< In the order the trail visits them.

    /// How far a place is from the water: negative in it.
    double Dryness(Point place) const {
        double dryness = DistanceTo(Spline(river), place) - RiverHalfWidth;
        for (const Point lake : lakes) {
            // Measures from the lake's middle in radii, 0 there and 1 on the shore, then scales by
            // the shorter radius. It is exact straight up or down but low sideways: 780 to the
            // side gives (2 - 1) * 230 = 230, though the shore is 390 away.
            dryness =
                std::min(dryness, (std::hypot((place.x - lake.x) / LakeRadii.x, (place.y - lake.y) / LakeRadii.y) - 1) *
                                      LakeRadii.y);
        }
        return dryness;
    }
};

Valley PlanValley(ScenePen& pen) {
    constexpr int Bends = 5;
    Valley valley;
    const bool runsDown = pen.Plan(2) == 0;
    const Point source = runsDown ? Point{pen.Between(200, 1400), -140} : Point{-140, pen.Between(300, 1500)};
    const Point mouth =
        runsDown ? Point{pen.Between(200, 1400), PageHeight + 140} : Point{PageWidth + 140, pen.Between(1200, 2400)};
    const Point across = runsDown ? Point{230, 0} : Point{-60, 110};
    // Both ends stay on the straight line, 140 off the page, and the four points between swing to
    // alternate sides. When the river runs down, bend 2 lies two fifths of the way along and is
    // pushed 69 to 230 to the left.
    for (int bend = 0; bend < Bends + 1; ++bend) {
        valley.river.push_back(Lerp(source, mouth, static_cast<double>(bend) / Bends) +
                               across * (bend % Bends == 0 ? 0 : pen.Between(0.3, 1) * (bend % 2 * 2 - 1)));
    }
    if (pen.Plan(3) > 0) {
        // Centred on a point of the river, so the two always join up.
        valley.lakes.push_back(valley.river[pen.Roll(1, Bends - 1)]);
    }

    for (int camp = 0; camp < 6; ++camp) {
        // The lower of the two scores counts, so being 240 from the nearest clearing is worth as
        // much as being 100 from the water. The clearings are captured by reference, so each camp
        // is judged against those already chosen.
        valley.clearings.push_back(BestPlace(pen, {260, 420, PageWidth - 260, PageHeight - 300}, [&](Point place) {
            return std::min(DistanceTo(valley.clearings, place) / 2.4, valley.Dryness(place));
        }));
    }
    // The trail is a curve through these points in order; unsorted, it would double back up the
    // page.
    std::ranges::sort(valley.clearings, {}, &Point::y);
    return valley;
}

void DrawWater(ScenePen& pen, Site& site, const Valley& valley) {
    // River and lake are joined into one outline for the bank, so no shoreline crosses the water
    // where they meet.
    std::vector<Outline> pools{Tube(valley.river, RiverHalfWidth, RiverHalfWidth)};
    for (const Point lake : valley.lakes) {
        pools.push_back(pen.Puff(lake.x, lake.y, LakeRadii.x, LakeRadii.y, 9, 1.4));
    }
    pen.Rod(Union(pools), pen.setting.IsWinter() ? Snow : Sand, 26, 0);
    DrawSunkenWater(pen, pools, 14, Soil);

    const std::vector<Point> trail = Spline(valley.clearings);
    const auto inOpenWater = [&](double room) {
        // The room is captured by value because the returned test outlives this call. A room of 64
        // keeps boats within 24 of the river's middle line and more than 134 from the trail, clear
        // of the planks.
        return [&, room](Point place) {
            return valley.Dryness(place - Point{0, 14}) < -room && DistanceTo(trail, place) > room + 70;
        };
    };
    site.Sprinkle({Rowboat, Afloat(Dinghy), Rowboat, Afloat(Skerry)}, 260, inOpenWater(64));
    site.Sprinkle({Afloat(LilyPad), Afloat(Duck), Afloat(Reeds), Afloat(LilyPad), Afloat(Duck)}, 120, inOpenWater(26));
    // Closed off only after the floating things have been placed, to keep what comes later on dry
    // land.
    site.ReserveAlong(valley.river, RiverHalfWidth * 1.05);
    for (const Point lake : valley.lakes) {
        site.ReserveAlong({lake - Point{190, 0}, lake + Point{190, 0}}, 240);
    }
}

/// Planks wherever the trail meets water.
void DrawCrossings(ScenePen& pen, const Valley& valley) {
    constexpr double PlankWidth = 18;
    const std::vector<Point> steps = Spline(valley.clearings);
    double along = 0;
    for (std::size_t step = 1; step < steps.size(); ++step) {
        const Point run = steps[step] - steps[step - 1];
        const double length = Distance({}, run);
        // The remainder carries over, so planks stay 18 apart across joints: a step of 50 gets
        // planks at 0, 18 and 36, and the next begins 54 - 50 = 4 in. A step of no length skips
        // the loop and its division.
        for (; along < length; along += PlankWidth) {
            const Point at = steps[step - 1] + run * (along / length);
            // Reaches 34 past the water's edge, so the planks rest on the bank.
            if (valley.Dryness(at) < 34) {
                const auto placed = pen.At(at, 1, std::atan2(run.y, run.x) * 180 / Pi);
                pen.Rect(-10, -44, 20, 88, Tint(Wood, pen.Between(0, 0.25)), 3, 0.8);
            }
        }
        along -= length;
    }
}

void PitchCamp(ScenePen& pen, Site& site, Point centre) {
    site.Add(pen.Deal({FirePit, FirePit, FirePit, PicnicTable}), GroundAt(centre + Point{0, 20}));
    site.Add(pen.Deal({RidgeTent, Caravan, LogCabin(), RidgeTent}), GroundAt(centre + Point{-170, -80}));
    site.Add(pen.Deal<Piece>({RidgeTent, RidgeTent, {PlayTent, 1}, Caravan}), GroundAt(centre + Point{180, -70}), true);
    const Box clearing = Around(GroundAt(centre + Point{0, 50}), 230);
    site.Scatter({pen.Deal<Piece>({PicnicRug, PicnicTable, WashingLine, PicnicRug}),
                  pen.Deal<Piece>({Hammock, FallenLog, Logs, Lookout}), FallenLog, Rucksack, Stump, Basket,
                  pen.Deal({Guitar, Telescope, Bicycle, Barrel}), Lantern, Bucket, Boots, Signpost},
                 clearing);
}

} // namespace

void DrawCamp(ScenePen& pen) {
    const Valley valley = PlanValley(pen);
    // Lasts to the end of the function, so ground, water, camps and the moving part flip together
    // and the plan can stay in its own coordinates.
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    Site site(pen);
    DrawMeadow(pen);
    const Colour earth = pen.setting.IsWinter() ? Tint(Stone, 0.35) : Mix(Sand, Wood, 0.25);
    for (const Point clearing : valley.clearings) {
        pen.Fill(pen.Puff(clearing.x, clearing.y, 270, 150, 11, 1.2), earth);
    }
    DrawPaths(pen, {valley.clearings}, 32, earth);
    DrawWater(pen, site, valley);
    DrawCrossings(pen, valley);
    for (const Point clearing : valley.clearings) {
        PitchCamp(pen, site, clearing);
    }
    // Reserved after the camps, since the trail runs through the very middle of the clearings they
    // stand in.
    site.ReserveAlong(valley.clearings, 30);

    // A tree hides what lies above its foot on the page, so none stands just below a camp or the river.

    const auto spoilsNoView = [&](Point foot) {
        // Tests a point 130 above the foot. A tree straight below a clearing is therefore refused
        // until its foot is more than 380 away.
        const Point crown = foot - Point{0, 130};
        return DistanceTo(valley.clearings, crown) > 250 && valley.Dryness(crown) > -20;
    };
    site.Sprinkle({{Fir, 1.15}, Fir, Tree, {Fir, 1.3}, Birch}, 125, spoilsNoView);
    site.Sprinkle({Bush, Fern, Toadstools, Boulder, Stump, Bush, Fern, FallenLog, Fern}, 120);
    site.Sprinkle({Deer, Deer, pen.setting.IsWinter() ? Snowman : Beehive}, 300);
    site.Sprinkle({Posy, Mushroom, Posy, Hedgehog, Snail, Bird, Posy, Fern}, 86);
    site.Draw();
    pen.Relight();
    pen.Animate("Butterfly", pen.setting.IsWinter() ? FlyingBird : Butterfly, {pen.Between(200, 500), 230}, 1312, 16,
                MovingPart::Loop::Yoyo);
}

} // namespace bake::levels
