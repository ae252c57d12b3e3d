/*
 * Lays out a town as a grid of blocks on slanted ground and draws it. PlanTown chooses the canals,
 * the position of the grid and the mix of block themes. LayOutTown paints cobbles, then water,
 * then the ground of each block, while the pieces gather in one Site that is drawn at the end.
 * Canals go in before the blocks so that their ground is already reserved when pieces are
 * scattered. Axis turns block numbers into ground positions and is shared by the canals and the
 * blocks, which keeps them in line.
 */
#include "bake/levels/layout/sky.h"
#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// A town seen from above at a slant: a grid of streets and canals, with a theme to each block.
namespace {

constexpr double BlockSize = 500;
constexpr double Street = 96;
constexpr double CanalWidth = 220;
// The range runs well past the page, and LayOutTown passes over the blocks that lie too far out.
constexpr int FirstBlock = -3;
constexpr int LastBlock = 7;

/// Furnishes one block, in coordinates from its back corner. A turned block is the mirror image of a plain one.
class Block {
public:
    // _isTurned is drawn from _pen, so _pen has to stay declared before it.
    Block(ScenePen& pen, Site& site, Point corner)
        : _pen(pen), _site(site), _corner(corner), _isTurned(_pen.Chance(0.5)) {}

    void Shops() {
        Pave();
        const int storeys = _pen.Roll(1, 2);
        Add(Cottage(112, 88, storeys, BakeryClutter), 128, 130);
        // 3 - storeys gives the pair one house of one storey and one of two, on either side.
        Add(Cottage(108, 88, 3 - storeys, _pen.Pick({PantryClutter, ToyClutter, GardenClutter})), 376, 130);
        // The cottages reach v = 130 + 88 = 218, so this strip from 220 to 264 keeps their fronts
        // open right across the block.
        KeepClear(250, 242, 250, 22);
        Add(CafeTable, 130, 410);
        Add(CafeTable, 400, 400);
        Fill({PottedTree,
              Bicycle,
              {Barrel, 0.7},
              Basket,
              {Crate, 0.75},
              Carton,
              Planter,
              Bouquet,
              PottedPlant,
              {Sack, 0.65},
              Bird,
              Tulips});
    }

    void Home() {
        Sow();
        Add(Cottage(112, 92, _pen.Roll(1, 2)), 150, 130);
        Add({Tree, 1.05}, 410, 80);
        // Six stones, at v = 244 to 454. They are painted on the lawn at once and are not pieces,
        // so the path needs a KeepClear of its own to stay uncovered.
        for (double v = 244; v < 490; v += 42) {
            const Point stone = Place(86 + _pen.Between(-6, 6), v);
            _pen.Shape(Oval(stone.x, stone.y, 19, 19).Transformed(GroundPlane), Tint(Stone), 0.6);
        }
        KeepClear(86, 360, 24, 136);
        Add(Fence, 210, 486);
        Add(Fence, 370, 486);
        Add(Hedge, 474, 370, true);
        Add(_pen.Pick({WashingLine, Bench}), 385, 220);
        Add(VegetableBed, 260, 390);
        Fill({Bush, {Logs, 0.75}, Basket, {Barrel, 0.7}, Bush, _pen.setting.IsWinter() ? Snowman : WateringCan, Hen});
        Plant(10);
    }

    void Market() {
        Pave();
        for (const Point stall : {Point{105, 70}, {365, 70}, {135, 345}, {395, 345}}) {
            Add(Stall, stall.x, stall.y);
            // Leaves a strip in front of each stall, from 50 to 74 beyond its centre.
            KeepClear(stall.x, stall.y + 62, 60, 12);
        }
        Fill({{Barrel, 0.7},
              {Crate, 0.75},
              Basket,
              {CargoBox, 0.7},
              {Sack, 0.65},
              Carton,
              {Crate, 0.75},
              {Barrel, 0.7},
              Pumpkin,
              {Sack, 0.65},
              Bouquet,
              Bucket,
              Tulips,
              Bird,
              PottedPlant});
    }

    void Square() {
        Pave();
        Add(Fountain, 275, 275);
        Add(_pen.Pick<Piece>({ClockTower, Tree}), 70, 70);
        Add(Bench, 260, 50);
        Add(Bench, 50, 260, true);
        Add(Handcart, 250, 450);
        Add(Stall, 445, 130, true);
        Fill({PottedTree, PottedTree, Planter, Bicycle, OpenFloor, Basket, Bouquet, Tulips, Bird, Bird, Bird, Bird});
    }

    void Park() {
        Sow();
        Add(Pond, 295, 295);
        Add(Bench, 300, 100);
        Add({Tree, 1.1}, 56, 240);
        Add(Birch, 60, 60);
        Add(Tree, 450, 56);
        Add(Fir, 60, 400);
        Fill({Bush, Bush, Beehive, Boulder, Basket, Bush, Fern, Hedgehog});
        Plant(16);
    }

    void Farm() {
        Sow();
        Add(Windmill, 100, 100);
        for (const Point bed : {Point{130, 290}, {130, 420}, {350, 290}, {350, 420}}) {
            Add(VegetableBed, bed.x, bed.y);
        }
        Add(Fence, 492, 400, true);
        Add(Fence, 492, 250, true);
        Fill({Haystack, Haystack, Beehive, Beehive, {Sack, 0.65}, Hen, Hen, Hen, WateringCan, Pumpkin, {Crate, 0.75}});
        Plant(8);
    }

    void Orchard() {
        Sow();
        Add(Well, 360, 360);
        Add(Cottage(104, 84, 1), 140, 130);
        // The cottage ends at v = 130 + 84 = 214, and this keeps 216 to 304 free before it.
        KeepClear(90, 260, 50, 44);
        Fill({Tree, Fir, Haystack, {Logs, 0.75}, Bush, Bush, Beehive, Basket, Stump, Hen});
        Plant(14);
    }

    void Terrace() {
        Pave();
        Add(Cottage(110, 84, 3), 125, 105);
        Add(Cottage(110, 84, 2), 375, 105);
        // The cottages end at v = 105 + 84 = 189; the clear strip runs from 192 to 232.
        KeepClear(250, 212, 250, 20);
        Add(WashingLine, 130, 330);
        Add(Hedge, 400, 470);
        Add(Hedge, 110, 470);
        Add(Bench, 400, 330);
        Fill({Planter, Bicycle, Carton, Basket, PottedTree, Bucket, Tulips, CatDish, Bird, {Barrel, 0.7}});
    }

private:
    // Swapping u and v mirrors the block about its diagonal. Whatever is positioned in block
    // coordinates has to pass through here, or it would stay put while the rest of the block
    // turned.
    Point Place(double u, double v) const { return _corner + (_isTurned ? Point{v, u} : Point{u, v}); }

    void Add(const Piece& piece, double u, double v, bool turned = false) {
        // A piece set turned in a turned block comes out plain again, hence the comparison.
        _site.Add(piece, Place(u, v), turned != _isTurned);
    }

    void KeepClear(double u, double v, double halfU, double halfV) {
        // Built from two opposite corners, so that the half sizes swap along with the centre. In a
        // turned block, (250, 242, 250, 22) covers u from 220 to 264 and v from 0 to 500.
        Box area;
        area.Include(Place(u - halfU, v - halfV));
        area.Include(Place(u + halfU, v + halfV));
        _site.Reserve(area);
    }

    void Fill(const Pieces& pieces) {
        // A square about the diagonal is its own mirror image, so Place is not needed here. The
        // area is drawn in by 6 on each side.
        _site.Scatter(pieces, Box::Sized(_corner.x, _corner.y, BlockSize, BlockSize).Grown(-6));
    }

    void Plant(int count) {
        for (int plant = 0; plant < count; ++plant) {
            // Scatters one plant at a time, so each gets its own pick; three in four of the
            // choices are Posy.
            Fill({_pen.Pick({Posy, Posy, Posy, Mushroom})});
        }
    }

    // Paints a stone slab at height -5 and the ground at height 2 over it, so the block looks
    // raised, with a kerb showing at its edge. The upper outline is returned for clipping.
    Outline Lay(Colour ground) {
        const Outline plot = Oblong(0, 0, BlockSize, BlockSize, 34);
        _pen.Shape(plot.Transformed(OnGround(_corner.x, _corner.y, -5)), Shade(Stone, 0.08), 0.8);
        const Outline top = plot.Transformed(OnGround(_corner.x, _corner.y, 2));
        _pen.Shape(top, ground, 0.8);
        return top;
    }

    void Pave() {
        const Colour paving =
            _pen.Deal({Tint(Stone, 0.5), Tint(Clay, 0.62), Tint(Blue, 0.66), Tint(Rose, 0.42), Tint(Teal, 0.62)});
        Lay(paving);
        Outline flags;
        for (int row = 0; row < 10; ++row) {
            // Starting at column 0 or 1 by turns makes the chequerboard. Ten squares of 46 from 20
            // reach 480, which leaves an even border of 20.
            for (int column = row % 2; column < 10; column += 2) {
                flags += Oblong(20 + column * 46, 20 + row * 46, 46, 46);
            }
        }
        _pen.Fill(flags.Transformed(OnGround(_corner.x, _corner.y, 2)), Shade(paving, 0.06));
    }

    void Sow() {
        const Outline lawn = Lay(Tint(_pen.setting.Grass(), _pen.Between(0, 0.12)));
        // DrawGrass is given the box around the lawn, whose corners lie outside the slanted shape,
        // so the clip trims the grass to it.
        const auto inside = _pen.Clipped(lawn);
        DrawGrass(_pen, lawn.Bounds());
    }

    ScenePen& _pen;
    Site& _site;
    Point _corner;
    bool _isTurned;
};

using Theme = void (Block::*)();

/// The lines of blocks along one axis of the ground. A canal runs before each of the blocks in `canals`.
struct Axis {
    std::vector<int> canals;
    double shift = 0;

    // Each canal at or before the block pushes it on by 260. With no shift and a canal at 2, block
    // 1 covers 596 to 1096 and block 2 starts at 1192 + 260 = 1452.
    double StartOf(int block) const {
        return shift + block * (BlockSize + Street) +
               static_cast<double>(std::ranges::count_if(canals, [&](int canal) { return canal <= block; })) *
                   (CanalWidth + 40);
    }

    // Halfway across the gap before the block: in the same example 1452 - 356 / 2 = 1274, midway
    // between 1096 and 1452.
    double MiddleOfCanal(int canal) const { return StartOf(canal) - (Street + CanalWidth + 40) / 2; }
};

struct TownPlan {
    Axis u;
    Axis v;
    std::vector<Theme> themes;
};

TownPlan PlanTown(ScenePen& pen) {
    const std::vector<std::vector<Theme>> characters{
        {&Block::Market, &Block::Square, &Block::Shops, &Block::Shops, &Block::Park, &Block::Farm, &Block::Home,
         &Block::Orchard},
        {&Block::Market, &Block::Square, &Block::Shops, &Block::Shops, &Block::Terrace, &Block::Home},
        {&Block::Farm, &Block::Orchard, &Block::Home, &Block::Park, &Block::Farm, &Block::Market, &Block::Home}};
    const int canal = pen.Roll(1, 2);
    // Each entry gives the canals that cross the u axis, then those that cross the v axis. An
    // empty pair is a town without water.
    const std::vector<std::pair<Axis, Axis>> waterways{{{}, {{2}}},
                                                       {{{pen.Roll(1, 3)}}, {{canal}}},
                                                       {},
                                                       {{}, {{canal, canal + 1}}},
                                                       {{{1}}, {{3}}},
                                                       {{}, {{1, 3}}},
                                                       {{{1, 3}}, {{canal}}}};
    // The binding is a copy, so the shifts can be set although the list is const.
    auto [u, v] = waterways[pen.Plan(static_cast<int>(waterways.size()))];
    u.shift = pen.Between(200, 700);
    v.shift = pen.Between(-550, -100);
    // The 3 has to match the number of lists in characters.
    return {u, v, characters[pen.Plan(3)]};
}

void DrawCobbles(ScenePen& pen) {
    const Colour road =
        pen.setting.IsWinter() ? Tint(Stone, 0.45) : pen.Pick({Sand, Tint(Stone, 0.25), Mix(Sand, Rose, 0.3)});
    pen.Fill(Oblong(Page), road);
    // Points are chosen on the page, so stones are not wasted outside it, then snapped to cells of
    // 36 by 28. A stone of 30 by 22 leaves a joint of 6, and repeated hits on a cell simply
    // repaint it. Floor keeps the cells even for negative ground positions, where a cast would
    // round towards zero.
    for (int cobble = 0; cobble < 2200; ++cobble) {
        const Point ground = GroundAt({pen.Between(0, PageWidth), pen.Between(0, PageHeight)});
        pen.Fill(
            Oblong(std::floor(ground.x / 36) * 36, std::floor(ground.y / 28) * 28, 30, 22, 8).Transformed(GroundPlane),
            pen.Pick({Shade(road, 0.08), Tint(road), Mix(road, Wood, 0.25)}));
    }
}

/// Digs the canals that cross `across` and so run along `along`, and gives their outlines on the page.
void DigCanals(ScenePen& pen, Site& site, const Axis& across, const Axis& along, bool turned,
               std::vector<Outline>& pools) {
    // Lets one loop serve both directions: length runs along the canal and width across it.
    const auto place = [turned](double length, double width) {
        return turned ? Point{width, length} : Point{length, width};
    };
    for (const int canal : across.canals) {
        const double middle = across.MiddleOfCanal(canal);
        Box bed;
        bed.Include(place(-2000, middle - CanalWidth / 2));
        bed.Include(place(5000, middle + CanalWidth / 2));
        pools.push_back(Oblong(bed).Transformed(GroundPlane));
        // Reserves a little more than the water, to keep pieces back from the bank.
        site.Reserve(bed.Grown(12));
        for (int block = FirstBlock; block <= LastBlock; ++block) {
            const double start = along.StartOf(block);
            // Every second street gets a bridge, except where another canal runs beside it. The
            // test is != 0 because -3 % 2 is -1 in C++, so == 1 would miss the negative blocks.
            if (block % 2 != 0 && std::ranges::count(along.canals, block) == 0) {
                site.Force(Bridge(pen.Pick({Stone, Brick})), place(start - Street / 2, middle), turned);
            }
            site.Force(Rowboat, place(start + pen.Between(190, 300), middle + 20), turned);
            for (const int duck : {70, 420, 460}) {
                site.Force(Duck, place(start + duck, middle + pen.Between(0, 50)));
            }
        }
    }
}

void FurnishStreets(ScenePen& pen, Site& site, Point corner) {
    const std::vector<Pieces> strays{
        {OpenFloor, Bird}, {Bicycle, Bird},     {{Barrel, 0.7}, {Crate, 0.75}, {Sack, 0.65}},
        {Carton, Hen},     {Planter, Signpost}, {Basket, Bucket}};
    site.Add({StreetLamp, 1}, corner + Point{BlockSize + 16, BlockSize - 150});
    if (pen.Chance(0.4)) {
        site.Add(Handcart, corner + Point{pen.Between(150, 350), BlockSize + Street / 2});
    }
    // The two areas are the streets beyond the block's u and v ends. Neither takes in the square
    // where they cross, so crossings get no strays from here.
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
        // Joining the outlines first means that the rim follows the outside of crossing canals and
        // does not cut across the water where they meet.
        pen.Rod(Union(pools), Tint(Stone, 0.5), 24, 0.8);
        DrawSunkenWater(pen, pools, 28, Shade(Stone, 0.12));
    }
    for (int u = FirstBlock; u <= LastBlock; ++u) {
        for (int v = FirstBlock; v <= LastBlock; ++v) {
            const Point corner{plan.u.StartOf(u), plan.v.StartOf(v)};
            // Tests the block's centre with a margin of 480, since a block centred off the page
            // can still show at its edge.
            if (Page.Grown(480).Contains(GroundPlane(corner + Point{BlockSize / 2, BlockSize / 2}))) {
                Block block(pen, site, corner);
                (block.*pen.Deal(plan.themes))();
                FurnishStreets(pen, site, corner);
            }
        }
    }
    // Waits until all the ground is painted, so no block's paving can cover a neighbour's pieces.
    site.Draw();
}

} // namespace

void DrawTown(ScenePen& pen) {
    // Has to be held in a variable, as the mirroring lasts as long as this object does.
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    LayOutTown(pen);
    pen.Relight();
}

} // namespace bake::levels
