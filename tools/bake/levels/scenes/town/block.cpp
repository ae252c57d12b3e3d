/*
 * Furnishes one square plot of the town with one of several themes. Each theme lays its ground
 * first with Pave or Sow, which draw at once through the pen, and then hands fixed pieces,
 * reserved areas and loose pieces to the shared site. The fixed pieces go in before Fill, so that
 * the scatter comes last and works with a site that already knows them. Positions are written as
 * if the block were plain, and Place turns them into ground positions.
 */
#include "bake/levels/scenes/town/block.h"

#include "bake/levels/oblique/buildings.h"
#include "bake/levels/oblique/outdoors.h"
#include "bake/levels/props/props.h"

namespace bake::levels {

void Block::Shops() {
    Pave();
    // The second cottage gets 3 - storeys, so the two differ in height: a roll of 1 gives 1 and 2,
    // a roll of 2 gives 2 and 1.
    const int storeys = _pen.Roll(1, 2);
    Add(Cottage(112, 88, storeys, BakeryClutter), 128, 130);
    Add(Cottage(108, 88, 3 - storeys, _pen.Pick({PantryClutter, ToyClutter, GardenClutter})), 376, 130);
    // Centre and half sizes: this reserves u 0 to 500 and v 220 to 264, a strip across the full
    // block in front of both cottages.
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

void Block::Home() {
    Sow();
    Add(Cottage(112, 92, _pen.Roll(1, 2)), 150, 130);
    Add({Tree, 1.05}, 410, 80);
    // Six stepping stones, at v 244, 286, 328, 370, 412 and 454. The pen draws them directly, so
    // the site knows nothing of them until KeepClear below reserves their column.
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

void Block::Market() {
    Pave();
    for (const Point stall : {Point{105, 70}, {365, 70}, {135, 345}, {395, 345}}) {
        Add(Stall, stall.x, stall.y);
        // The strip starts 50 in front of the stall's position and ends at 74, which leaves room
        // to stand before it.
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

void Block::Square() {
    Pave();
    Add(Fountain, 275, 275);
    Add(_pen.Pick<Piece>({ClockTower, Tree}), 70, 70);
    Add(Bench, 260, 50);
    Add(Bench, 50, 260, true);
    Add(Handcart, 250, 450);
    Add(Stall, 445, 130, true);
    Fill({PottedTree, PottedTree, Planter, Bicycle, OpenFloor, Basket, Bouquet, Tulips, Bird, Bird, Bird, Bird});
}

void Block::Park() {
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

void Block::Farm() {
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

void Block::Orchard() {
    Sow();
    Add(Well, 360, 360);
    Add(Cottage(104, 84, 1), 140, 130);
    KeepClear(90, 260, 50, 44);
    Fill({Tree, Fir, Haystack, {Logs, 0.75}, Bush, Bush, Beehive, Basket, Stump, Hen});
    Plant(14);
}

void Block::Terrace() {
    Pave();
    Add(Cottage(110, 84, 3), 125, 105);
    Add(Cottage(110, 84, 2), 375, 105);
    KeepClear(250, 212, 250, 20);
    Add(WashingLine, 130, 330);
    Add(Hedge, 400, 470);
    Add(Hedge, 110, 470);
    Add(Bench, 400, 330);
    Fill({Planter, Bicycle, Carton, Basket, PottedTree, Bucket, Tulips, CatDish, Bird, {Barrel, 0.7}});
}

Point Block::Place(double u, double v) const {
    // Swapping u and v mirrors the block across the diagonal through its corner: (492, 400) lands
    // at (400, 492).
    return _corner + (_isTurned ? Point{v, u} : Point{u, v});
}

void Block::Add(const Piece& piece, double u, double v, bool turned) {
    // The two turns cancel out: a piece that is turned within a turned block reaches the site
    // unturned.
    _site.Add(piece, Place(u, v), turned != _isTurned);
}

void Block::KeepClear(double u, double v, double halfU, double halfV) {
    Box area;
    // Two opposite corners go through Place, so the half sizes swap along with the centre. The
    // path in Home covers 62 to 110 by 224 to 496, or 224 to 496 by 62 to 110 when turned.
    area.Include(Place(u - halfU, v - halfV));
    area.Include(Place(u + halfU, v + halfV));
    _site.Reserve(area);
}

void Block::Fill(const Pieces& pieces) {
    // The plot is square, so this area is the same for plain and turned blocks and needs no Place.
    // It stops 6 short of the edges.
    _site.Scatter(pieces, Box::Sized(_corner.x, _corner.y, BlockSize, BlockSize).Grown(-6));
}

void Block::Plant(int count) {
    // One Fill per plant makes a fresh pick for each, with Posy in three of the four entries.
    for (int plant = 0; plant < count; ++plant) {
        Fill({_pen.Pick({Posy, Posy, Posy, Mushroom})});
    }
}

// Draws the plot twice at different heights. The stone one has to come first, or it would cover
// the ground. The upper outline is returned in page coordinates, so a caller can clip to it.
Outline Block::Lay(Colour ground) {
    const Outline plot = Oblong(0, 0, BlockSize, BlockSize, 34);
    _pen.Shape(plot.Transformed(OnGround(_corner.x, _corner.y, -5)), Shade(Stone, 0.08), 0.8);
    const Outline top = plot.Transformed(OnGround(_corner.x, _corner.y, 2));
    _pen.Shape(top, ground, 0.8);
    return top;
}

void Block::Pave() {
    const Colour paving =
        _pen.Deal({Tint(Stone, 0.5), Tint(Clay, 0.62), Tint(Blue, 0.66), Tint(Rose, 0.42), Tint(Teal, 0.62)});
    Lay(paving);
    Outline flags;
    for (int row = 0; row < 10; ++row) {
        // Starting at row % 2 gives a chequerboard: row 0 takes columns 0, 2, 4, 6, 8 and row 1
        // takes 1, 3, 5, 7, 9. Ten cells of 46 leave a margin of 20 on both sides of the 500.
        for (int column = row % 2; column < 10; column += 2) {
            flags += Oblong(20 + column * 46, 20 + row * 46, 46, 46);
        }
    }
    _pen.Fill(flags.Transformed(OnGround(_corner.x, _corner.y, 2)), Shade(paving, 0.06));
}

void Block::Sow() {
    const Outline lawn = Lay(Tint(_pen.setting.Grass(), _pen.Between(0, 0.12)));
    // The clip lasts as long as this local does. Without it the grass, drawn over the bounding
    // box, would spill past the rounded corners.
    const auto inside = _pen.Clipped(lawn);
    DrawGrass(_pen, lawn.Bounds());
}

} // namespace bake::levels
