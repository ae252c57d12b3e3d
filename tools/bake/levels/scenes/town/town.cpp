/*
 * Rolls a plan for the town and then draws it on slanted ground. The plan holds an Axis for each
 * ground direction, and canals and blocks both take their positions from these, so they stay in
 * step. Cobbles, canals and plots are painted at once, while bridges, boats and furniture gather
 * in one Site that is drawn at the end. The canals are dug before any block is furnished, so their
 * beds are already reserved when pieces are scattered.
 */
#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"
#include "bake/levels/scenes/town/block.h"

namespace bake::levels {

// A town seen from above at a slant: a grid of streets and canals, with a theme to each block.
namespace {

constexpr double Street = 96;
constexpr double CanalWidth = 220;
// Indices run from -3 to 7 on both axes, which gives 121 candidate blocks. LayOutTown skips those
// too far off the page.
constexpr int FirstBlock = -3;
constexpr int LastBlock = 7;

using Theme = void (Block::*)();

/// The lines of blocks along one axis of the ground. A canal runs before each of the blocks in `canals`.
struct Axis {
    std::vector<int> canals;
    double shift = 0;

    // Blocks repeat every 596, and each canal at or before a block pushes it on by another 260.
    // With a canal before block 2 and no shift, block 1 starts at 596 and block 2 at 1192 + 260 =
    // 1452.
    double StartOf(int block) const {
        return shift + block * (BlockSize + Street) +
               static_cast<double>(std::ranges::count_if(canals, [&](int canal) { return canal <= block; })) *
                   (CanalWidth + 40);
    }

    // The centre of the widened gap. In the same example the gap runs from 1096 to 1452 and its
    // middle is 1452 - 178 = 1274. The index must be one of `canals`, since other gaps have not
    // been widened.
    double MiddleOfCanal(int canal) const { return StartOf(canal) - (Street + CanalWidth + 40) / 2; }
};

struct TownPlan {
    Axis u;
    Axis v;
    std::vector<Theme> themes;
};

TownPlan PlanTown(ScenePen& pen) {
    // A theme may be listed twice, as Shops is, to take two places in the list that is dealt from.
    const std::vector<std::vector<Theme>> characters{
        {&Block::Market, &Block::Square, &Block::Shops, &Block::Shops, &Block::Park, &Block::Farm, &Block::Home,
         &Block::Orchard},
        {&Block::Market, &Block::Square, &Block::Shops, &Block::Shops, &Block::Terrace, &Block::Home},
        {&Block::Farm, &Block::Orchard, &Block::Home, &Block::Park, &Block::Farm, &Block::Market, &Block::Home}};
    const int canal = pen.Roll(1, 2);
    // Each pair gives the canals on u, then those on v; an empty pair is a town without water. The
    // rolls inside are made whichever entry is picked.
    const std::vector<std::pair<Axis, Axis>> waterways{{{}, {{2}}},
                                                       {{{pen.Roll(1, 3)}}, {{canal}}},
                                                       {},
                                                       {{}, {{canal, canal + 1}}},
                                                       {{{1}}, {{3}}},
                                                       {{}, {{1, 3}}},
                                                       {{{1, 3}}, {{canal}}}};
    // This is a copy, so the shifts can be set without touching the table.
    auto [u, v] = waterways[pen.Plan(static_cast<int>(waterways.size()))];
    u.shift = pen.Between(200, 700);
    v.shift = pen.Between(-550, -100);
    // The 3 must match the number of lists in `characters`.
    return {u, v, characters[pen.Plan(3)]};
}

void DrawCobbles(ScenePen& pen) {
    const Colour road =
        pen.setting.IsWinter() ? Tint(Stone, 0.45) : pen.Pick({Sand, Tint(Stone, 0.25), Mix(Sand, Rose, 0.3)});
    pen.Fill(Oblong(Page), road);
    for (int cobble = 0; cobble < 2200; ++cobble) {
        // Starting from points on the page spreads the cobbles over what is visible. Each is then
        // snapped to a 36 by 28 grid on the ground: x = 100 gives 72, and floor takes -10 to -36,
        // so cells stay equally wide below zero. Stones of 30 by 22 leave gaps of 6.
        const Point ground = GroundAt({pen.Between(0, PageWidth), pen.Between(0, PageHeight)});
        pen.Fill(
            Oblong(std::floor(ground.x / 36) * 36, std::floor(ground.y / 28) * 28, 30, 22, 8).Transformed(GroundPlane),
            pen.Pick({Shade(road, 0.08), Tint(road), Mix(road, Wood, 0.25)}));
    }
}

/// Digs the canals that cross `across` and so run along `along`, and gives their outlines on the page.
void DigCanals(ScenePen& pen, Site& site, const Axis& across, const Axis& along, bool turned,
               std::vector<Outline>& pools) {
    // The code below thinks in lengths along the canal and widths across it; a turned canal swaps
    // the two.
    const auto place = [turned](double length, double width) {
        return turned ? Point{width, length} : Point{length, width};
    };
    for (const int canal : across.canals) {
        const double middle = across.MiddleOfCanal(canal);
        Box bed;
        bed.Include(place(-2000, middle - CanalWidth / 2));
        bed.Include(place(5000, middle + CanalWidth / 2));
        pools.push_back(Oblong(bed).Transformed(GroundPlane));
        site.Reserve(bed.Grown(12));
        for (int block = FirstBlock; block <= LastBlock; ++block) {
            const double start = along.StartOf(block);
            // Bridges stand in the street before odd blocks. Testing != 0 matters, because -3 % 2
            // is -1. Where a crossing canal runs before the block there is no bridge: its bed
            // would end just 20 from that spot.
            if (block % 2 != 0 && std::ranges::count(along.canals, block) == 0) {
                site.Force(Bridge(pen.Pick({Stone, Brick})), place(start - Street / 2, middle), turned);
            }
            site.Force(Rowboat, place(start + pen.Between(190, 300), middle + 20), turned);
            for (const int duck : {70, 420, 460}) {
                site.Force(Afloat(Duck), place(start + duck, middle + pen.Between(0, 50)));
            }
        }
    }
}

void FurnishStreets(ScenePen& pen, Site& site, Point corner) {
    const std::vector<Pieces> strays{
        {OpenFloor, Bird}, {Bicycle, Bird},     {{Barrel, 0.7}, {Crate, 0.75}, {Sack, 0.65}},
        {Carton, Hen},     {Planter, Signpost}, {Basket, Bucket}};
    // These positions are added straight to the corner, so unlike the block's own pieces they do
    // not follow its turn.
    site.Add({StreetLamp, 1}, corner + Point{BlockSize + 16, BlockSize - 150});
    if (pen.Chance(0.4)) {
        site.Add(Handcart, corner + Point{pen.Between(150, 350), BlockSize + Street / 2});
    }
    // A block looks after the two streets on its far sides, 96 wide and as long as the block. The
    // square where they cross gets no strays.
    site.Scatter(pen.Deal(strays), Box::Sized(corner.x + BlockSize, corner.y, Street, BlockSize));
    site.Scatter(pen.Deal(strays), Box::Sized(corner.x, corner.y + BlockSize, BlockSize, Street));
}

void LayOutTown(ScenePen& pen) {
    const TownPlan plan = PlanTown(pen);

    Site site(pen);
    DrawCobbles(pen);
    std::vector<Outline> pools;
    DigCanals(pen, site, plan.v, plan.u, false, pools);
    DigCanals(pen, site, plan.u, plan.v, true, pools);
    if (!pools.empty()) {
        // Canals of both directions are joined first, so that no rim is drawn across the water
        // where they meet.
        pen.Rod(Union(pools), Tint(Stone, 0.5), 24, 0.8);
        DrawSunkenWater(pen, pools, 28, Shade(Stone, 0.12));
    }
    for (int u = FirstBlock; u <= LastBlock; ++u) {
        for (int v = FirstBlock; v <= LastBlock; ++v) {
            const Point corner{plan.u.StartOf(u), plan.v.StartOf(v)};
            // The block's centre is tested on the page, with a margin of 480, so that blocks which
            // merely reach into view are furnished too.
            if (Page.Grown(480).Contains(GroundPlane(corner + Point{BlockSize / 2, BlockSize / 2}))) {
                // The constructor tosses for the turn, so the draw order of random numbers here is
                // turn, theme, then streets.
                Block block(pen, site, corner);
                (block.*pen.Deal(plan.themes))();
                FurnishStreets(pen, site, corner);
            }
        }
    }
    // Waits until the last block has added its pieces, so that the site holds the whole town when
    // it draws.
    site.Draw();
}

} // namespace

void DrawTown(ScenePen& pen) {
    // Must stay alive until the end, as the mirroring applies while this local exists.
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    LayOutTown(pen);
    pen.Relight();
}

} // namespace bake::levels
