/*
 * Builds the two big ships that BigShip puts at the centre of a harbour. Each is drawn from back
 * to front around an origin on the waterline: rigging or funnels first, then what stands on deck,
 * then the hull over their feet, and last the cabins cut into it. The hulls reach 20 below the
 * origin, where the wave drawn after the ship covers them. The helpers for masts and funnels move
 * the origin for as long as they run, so their figures are relative to the deck.
 */
#include "bake/levels/scenes/harbour/ships.h"

#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"

namespace bake::levels {
namespace {

// Built on the first call, which comes while a ship is being drawn, and kept for later ones, so
// the table doesn't depend on the order in which the globals of other sources are set up.
const std::vector<RoomStyle>& Cabins() {
    static const std::vector<RoomStyle> cabins{{Tint(Wood, 0.2),
                                                Wallpaper::Boards,
                                                PantryClutter,
                                                {Barrel, CargoBox, Sack, Trunk, Crate},
                                                {RoundWindow, Shelf, LifeRing},
                                                {RopeCoil, LobsterPot, Lantern, Anchor}},
                                               {Tint(Teal, 0.35),
                                                Wallpaper::Boards,
                                                LibraryClutter,
                                                {Desk, Armchair, Telescope},
                                                {Chart, RoundWindow},
                                                {Globe, Trunk, Scrolls, Pouf}},
                                               {Tint(Gold, 0.5),
                                                Wallpaper::Tiles,
                                                KitchenClutter,
                                                {Counter, Barrel, Dresser, Sack},
                                                {PanRack, RoundWindow, DriedHerbs},
                                                {TeaTable, FishBox, Bucket}},
                                               {Tint(Blue, 0.45),
                                                Wallpaper::Stripes,
                                                ToyClutter,
                                                {Bed, Dresser, Trunk},
                                                {LifeRing, WidePicture, Cameo, WallClock},
                                                {Boots, Luggage, Basket}}};
    return cabins;
}

void DrawCabins(ScenePen& pen, double left, double right, double floor, int count) {
    const std::vector<double> walls = Divide(pen, left, right, count, 0.08);
    for (int cabin = 0; cabin < count; ++cabin) {
        // Each opening gives up 9 on both sides, leaving 18 of hull between neighbours for the
        // frames to share.
        const Outline opening = Oblong({walls[cabin] + 9, floor - 262, walls[cabin + 1] - 9, floor}, 20);
        // The frame is centred on the edge of the opening and the room is drawn over its inner
        // half, so the order matters.
        pen.Rod(opening, Wood, 12);
        DrawRoom(pen, pen.Deal(Cabins()), opening);
    }
}

// Hangs a sail from y, its top edge. Both sides bend to the right, as if filled by wind from the
// left: with a half width of 116 the control points lie at 146 and -102, bending the edges by 15
// and 7. The foot arches up by 23 in the middle.
void DrawSail(ScenePen& pen, double y, double half, double height, Colour stripe) {
    const Outline sail = Svg("M{0},0H{1}Q{2},{4} {1},{5}Q0,{6} {0},{5}Q{3},{4} {0},0Z", -half, half, half + 30,
                             14 - half, height / 2, height, height - 46);
    const auto placed = pen.At(0, y);
    pen.Fill(sail, Cream);
    {
        const auto inside = pen.Clipped(sail);
        for (double x = 20 - half; x < half; x += 76) {
            pen.Fill(Svg("M{},0q24,{} 4,{}h36q20,{} -4,{}Z", x, height / 2, height, -height / 2, -height), stripe);
        }
    }
    pen.Line(sail, 1);
    pen.Offer("yard", {half * 0.55 * pen.Side(), -6}, Perched, {.standIn = Gull});
    // Comes after the sail and the perch, so that the yard covers the top edge of the cloth.
    pen.Rod(Svg("M{},0H{}", -half - 16, half + 16), Bark, 10);
}

void DrawMast(ScenePen& pen, double x, double height, Colour stripe) {
    // The deck becomes zero here, and DrawSail moves the origin again within this frame.
    const auto placed = pen.At(x, -330);
    for (const int side : {-1, 1}) {
        pen.Line(Svg("M0,{}L{},0M0,{}L{},0", 120 - height, 130 * side, 120 - height, 90 * side), 0.7);
    }
    pen.Rod(Svg("M0,0V{}", -height), Bark, 16);
    pen.Put(Flag, 0, -height, 0.8, 1);
    // The gap between the two sails is 0.3 * height - 150, so a mast has to be taller than 500 to
    // keep them apart. At 790 the upper one ends near -450 and the lower one starts near -363.
    DrawSail(pen, 150 - height, 116, height * 0.24, stripe);
    DrawSail(pen, -height * 0.46, 152, height * 0.3, stripe);
    // Offered before the basket is drawn: its feet, 30 below the top of the basket, vanish behind
    // the front. At 790 they are at -698 and the basket spans -728 to -676.
    pen.Offer("crow's nest", {0, 92 - height}, Upright, {.slide = 10, .sink = 10});
    pen.Shape(Svg("M-50,{}h100l-10,52h-80Z", 62 - height), Wood);
    pen.Rect(-54, 56 - height, 108, 11, Tint(Wood, 0.3), 5);
}

void DrawFunnel(ScenePen& pen, double x, Colour paint) {
    const auto placed = pen.At(x, -600, 1.3);
    // Each puff is larger, higher and further right than the one before, so the smoke drifts the
    // way the sails bend.
    for (int puff = 0; puff < 3; ++puff) {
        pen.Shape(pen.Puff(20 + puff * 56, -190 - puff * 34, 30 + puff * 10, 20 + puff * 6, 8), Cream, 0.7);
    }
    pen.Shape("M-48,10L-36,-160H52L44,10Z", paint);
    // The lower corners lie on the sides of the funnel at that height; if its outline changes,
    // these must follow.
    pen.Shape("M-39,-118L-36,-160H52L50,-118Z", Slate);
    pen.Shape(Star(4, -62, 24), Cream, 0.7);
}

} // namespace

const Prop Galleon(1300, 1200, [](ScenePen& pen) {
    const Colour stripe = pen.Pick({Tint(Clay, 0.2), Tint(Teal, 0.3), Tint(Blue, 0.3), Rose});
    const Colour planks = pen.Pick({Bark, Timber, Shade(Plum, 0.2), Mix(Clay, Bark, 0.5)});
    // The garlands end 10 to 20 below the mastheads, which stand at -330 minus the mast's height:
    // the middle one is at -1120 and its garland at -1110. Move a mast or change its height and
    // these points must move too.
    DrawGarland(pen, {-690, -470}, {-340, -990}, 20, Garland::Pennants);
    DrawGarland(pen, {-340, -990}, {20, -1110}, 30, Garland::Pennants);
    DrawGarland(pen, {20, -1110}, {380, -1010}, 30, Garland::Pennants);
    DrawMast(pen, -340, 670, stripe);
    DrawMast(pen, 380, 700, stripe);
    DrawMast(pen, 20, 790, stripe);
    pen.Rod("M-520,-340L-700,-470", Bark, 14);
    // Cargo stands 2 to 4 below the deck edges of the hull, at -344 and -456, so the hull painted
    // next leaves no gap under it.
    LineUp(pen, -520, 250, -342, {Barrel, CargoBox, RopeCoil, Sack, Crate, Anchor, Basket, Telescope}, 4, 0.9);
    LineUp(pen, 280, 600, -452, {Trunk, Lantern, Barrel, Gull}, 10, 0.85);
    const Outline hull = "M-600,-380Q-520,-344 -420,-344H260V-456H630Q640,-140 540,20H-420Q-580,-110 -600,-380Z";
    pen.Fill(hull, planks);
    {
        const auto inside = pen.Clipped(hull);
        // The lines stop at the waterline, since the hull below it is covered.
        for (int plank = 0; plank < 16; ++plank) {
            pen.Line(Svg("M-640,{}H660", -plank * 30), 0.5, Shade(planks, 0.35));
        }
    }
    pen.Rod(hull, Gold, 6, 0.9);
    for (const int x : {330, 440, 550}) {
        pen.Put(RoundWindow, x, -362, 0.85);
    }
    DrawCabins(pen, -450, 550, -52, 3);
    pen.Put(Anchor, -516, -220, 0.9);
});

const Prop Steamer(1260, 900, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Clay, Gold});
    DrawGarland(pen, {-600, -380}, {-380, -800}, 10, Garland::Pennants);
    DrawGarland(pen, {-380, -800}, {590, -420}, 30, Garland::Pennants);
    // Its top is where the two garlands meet.
    pen.Rod("M-380,-600V-806", Cream, 8);
    DrawFunnel(pen, -110, paint);
    DrawFunnel(pen, 150, paint);
    DrawRailing(pen, -400, 400, -622, Cream, 46);
    LineUp(pen, -400, 400, -620, {ParkBench, TeaTable, Luggage, PottedTree, Telescope, Gull}, 30, 0.85);
    pen.Rect(-380, -616, 760, 300, Cream, 8);
    DrawCabins(pen, -366, 366, -338, 2);
    // This strip covers the feet of the row on the upper deck, which stand at -620, inside its
    // span of -624 to -608.
    pen.Rect(-412, -624, 824, 16, paint, 7);
    for (const int side : {-1, 1}) {
        // Lives for one pass, so the same figures draw the right end of the deck and then, or
        // before, its mirror image on the left.
        const auto mirrored = pen.Mirrored(side);
        DrawRailing(pen, 384, 590, -326, Cream, 46);
        LineUp(pen, 390, 590, -324, {Luggage, Barrel, RopeCoil, CargoBox}, 4, 0.85);
    }
    pen.Shape("M-630,-326H610Q610,-100 520,20H-460Q-590,-120 -630,-326Z",
              pen.Pick({Shade(Blue, 0.25), Plum, Mix(Slate, Blue, 0.3)}));
    // Drawn over the top edge of the hull, hiding the seam between it and the lower deck.
    pen.Rect(-636, -332, 1254, 16, paint, 7);
    DrawCabins(pen, -480, 520, -36, 3);
    pen.Put(LifeRing, -545, -230);
    pen.Put(LifeRing, 566, -230);
});

} // namespace bake::levels
