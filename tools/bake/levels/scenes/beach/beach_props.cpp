/*
 * Paints seaside things around a local origin at their foot, with y growing downwards, so whatever
 * stands up has negative y. Later strokes cover earlier ones, and that order serves as depth: an
 * occupant is offered to the pen between the back of a thing and the front that should hide its
 * legs. Walls and ground borrow the pen's transform for a block and give it back at the brace. The
 * two large drawings become pieces at the end; the rest are props built from lambdas.
 */
#include "bake/levels/scenes/beach/beach_props.h"

#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"

namespace bake::levels {
namespace {

void DrawBeachHut(ScenePen& pen) {
    constexpr double Half = 56;
    constexpr double Eaves = 124;
    constexpr double Ridge = 184;
    const Colour paint = pen.Deal({Clay, Teal, Gold, Blue, Rose, Plum, Leaf});
    const Colour side = SideColour(pen, paint);
    const Colour front = FrontColour(pen, paint);
    // Lays four boards 16 wide at steps of 32, starting at -56, -24, 8 and 40. The last ends at
    // 56, flush with the wall, so colour meets both corners and a pale gap falls in the middle.
    const auto stripe = [&](const Outline& wall, Colour colour) {
        pen.Fill(wall, Mix(Cream, colour, 0.12));
        {
            // The boards are 184 tall whichever wall they are for, so the clip trims them to the
            // eaves or the gable. It ends before the outline, which would otherwise lose its outer
            // half.
            const auto inside = pen.Clipped(wall);
            for (int board = 0; board < 4; ++board) {
                pen.Fill(Oblong(board * 32 - Half, -Ridge, 16, Ridge), colour);
            }
        }
        pen.Line(wall, 1);
    };
    {
        const auto onWall = pen.Transformed(OnFront(0, Half));
        stripe(Oblong(-Half, -Eaves, 2 * Half, Eaves), front);
        pen.Put(LifeRing, 0, -44, 0.9);
    }
    {
        const auto onWall = pen.Transformed(OnSide(Half, 0));
        stripe(Polygon({{-Half, 0}, {-Half, -Eaves}, {0, -Ridge}, {Half, -Eaves}, {Half, 0}}), side);
        pen.Rect(-36, -112, 72, 112, Gloom, 5);
        pen.Put(pen.Pick({CoatHooks, Lantern, Fish}), 0, -56, 0.6);
        // Has to come between the dark doorway and the half door below it: the door covers the
        // lowest 38 and leaves 74 of the 112 opening to look out of.
        pen.Offer("hut", {0, -2}, Upright, {.sink = 2, .standIn = Towels});
        pen.Rect(-40, -38, 80, 38, Cream, 2, 0.9);
        pen.Circle(0, -142, 10, pen.AnyPane(), 0.7);
    }
    pen.Shape(Polygon({Iso(-Half - 8, 0, Ridge + 4), Iso(Half + 8, 0, Ridge + 4), Iso(Half + 8, Half + 10, Eaves - 4),
                       Iso(-Half - 8, Half + 10, Eaves - 4)}),
              Tint(paint, 0.35));
    for (const int u : {-42, -21, 0, 21, 42}) {
        pen.Line(Polyline({Iso(u, 0, Ridge + 4), Iso(u, Half + 10, Eaves - 4)}), 0.45, Shade(paint, 0.3));
    }
    // Trims the gable from the near eaves over the ridge and down the far side, whose slope is not
    // painted.
    pen.Rod(
        Polyline({Iso(Half + 8, Half + 10, Eaves - 4), Iso(Half + 8, 0, Ridge + 4), Iso(Half + 8, -Half - 4, Eaves)}),
        Cream, 6, 0.85);
    pen.Offer("hut roof", Iso(0, 0, Ridge + 2), Perched, {.degrees = 22, .standIn = Gull});
}

void DrawSunbathingSpot(ScenePen& pen) {
    const Colour towel = pen.Deal({Clay, Teal, Gold, Blue, Plum, Rose});
    {
        // The towel lies in the ground plane; closing the block before the parasol and the
        // occupant keeps them upright.
        const auto flat = pen.Transformed(OnGround());
        pen.Rect(-72, -38, 144, 76, towel, 4, 0.8);
        for (const int u : {-56, -38, 28, 46}) {
            pen.Fill(Oblong(u, -37, 10, 74), Cream);
        }
    }
    {
        const auto placed = pen.At(-56, -36, 1.1, -8);
        DrawParasol(pen, pen.AnyBold());
    }
    pen.Offer("towel", {0, 14}, Lounging,
              {.slide = 12, .degrees = 12, .standIn = pen.Pick({BookStack, Radio, FruitBowl})});
    pen.Put(pen.Pick({Basket, Bucket, Hatbox}), 50, 44, 0.75);
}

} // namespace

const Prop Deckchair(110, 110, [](ScenePen& pen) {
    const Colour cloth = pen.AnyBold();
    pen.Rod("M-46,0L40,-104M44,0L-30,-50M30,-88L52,0", Wood, 5, 0.75);
    pen.Shape("M14,-108H50Q30,-30 -14,-34H-50Q-4,-44 14,-108Z", cloth, 0.9);
    pen.Line("M32,-106Q14,-40 -32,-35", 3, Cream);
    pen.Offer("deckchair", {-8, -34}, Tucked, {.degrees = -12});
});

const Prop Sandcastle(150, 140, [](ScenePen& pen) {
    const Colour sand = Mix(Sand, Gold, 0.4);
    pen.Offer("sandcastle", {0, -18}, Upright, {.slide = 52, .sink = 10});
    // Planted 4 below the top of the middle merlon at -100, and drawn first, so the keep hides its
    // foot.
    pen.Put(Flag, 0, -96, 0.45);
    pen.Shape("M-24,-40V-100h12v10h8v-10h8v10h8v-10h12V-40Z", sand);
    pen.Shape("M-50,0V-50H50V0Z", sand);
    for (const int side : {-1, 1}) {
        // For side 1 the foot runs from 54 - 20 = 34 to 70 and overlaps the wall's end at 50; for
        // side -1 it runs from -74 to -38.
        pen.Shape(Svg("M{},2l4,-70h9v9h10v-9h9l4,70Z", 54 * side - 20), Tint(sand, 0.15));
    }
    pen.Shape("M-13,0v-20a13,13 0 0 1 26,0V0Z", Timber, 0.7);
    pen.Put(Starfish, 0, -56, 0.6);
});

const Prop Palm(190, 300, [](ScenePen& pen) {
    pen.Shape(Tube({{0, -6}, {16, -110}, {6, -226}}, 15, 9), Timber);
    for (int ring = 0; ring < 6; ++ring) {
        // The marks are 20 wide and follow the trunk's bow: ring 3 starts at 6, so its middle is
        // at 16, as the trunk's is at the bend.
        pen.Line(Svg("M{},{}q10,6 20,0", ring < 4 ? ring * 4 - 6 : 3, -30 - ring * 32), 0.5);
    }
    for (const int degrees : {-64, 64, -24, 24}) {
        DrawLeaf(pen, {6, -228}, degrees, 98, Pine, 0.26);
    }
    // Sits between the raised leaves behind and the drooping ones drawn next, which fall across
    // it.
    pen.Offer("palm", {6, -216}, Seated, {.sink = 6});
    for (const int degrees : {-98, 98, -132, 132}) {
        DrawLeaf(pen, {6, -228}, degrees, 96, Leaf, 0.26);
    }
    for (const int side : {-1, 1}) {
        pen.Circle(6 + 11 * side, -214, 11, Bark, 0.8);
    }
});

const Prop LifeguardChair(130, 280, [](ScenePen& pen) {
    pen.Rod("M-50,0L-34,-130M50,0L34,-130M-46,-30H46M-41,-70H41", Cream, 7, 0.85);
    pen.Rect(-40, -196, 80, 66, Clay, 6);
    {
        const auto placed = pen.At(30, -140, 0.95);
        DrawParasol(pen, Clay);
    }
    pen.Offer("lifeguard", {0, -134}, Seated, {.standIn = Gull});
    pen.Rect(-52, -136, 104, 12, Cream, 4);
    pen.Put(LifeRing, 0, -58);
});

const Prop Surfboards(110, 150, [](ScenePen& pen) {
    // The middle board comes last to stand in front; the outer two lean 32 * 0.25 = 8 degrees
    // outwards.
    for (const int x : {-32, 32, 0}) {
        const auto placed = pen.At(x, 0, 1, x * 0.25);
        pen.Shape("M-15,0Q-32,-90 0,-146Q32,-90 15,0Z", pen.AnyAccent());
        pen.Line("M0,-4V-136", 2, pen.AnyBold());
    }
});

const Prop BeachBall(48, 48, [](ScenePen& pen) {
    pen.Circle(0, -23, 23, Cream, 0.85);
    pen.Shape("M0,-46Q-20,-23 0,0A23,23 0 0 1 0,-46Z", Clay, 0.6);
    pen.Shape("M0,-46Q20,-23 0,0A23,23 0 0 0 0,-46Z", pen.Pick({Teal, Blue, Gold}), 0.6);
});

const Prop Windbreak(190, 84, [](ScenePen& pen) {
    pen.Offer("windbreak", {0, -16}, Upright, {.slide = 60, .sink = 8});
    for (int band = 0; band < 4; ++band) {
        pen.Rect(-88, band * 16 - 68, 176, 16, band % 2 == 0 ? pen.AnyBold() : Cream, 0, 0.6);
    }
    pen.Rod("M-88,2V-80M-30,2V-80M30,2V-80M88,2V-80", Wood, 4, 0.75);
});

const Prop SwimRing(120, 60, [](ScenePen& pen) {
    const Colour rubber = pen.Pick({Rose, Gold, Clay});
    pen.Ellipse(0, -10, 66, 24, NoFill, 0.9, Foam);
    pen.Rod(Oval(0, -18, 44, 14), rubber, 20);
    {
        // Cuts the occupant off at y = -6. The front of the ring, 20 thick around a lowest point
        // of -4, then covers the cut.
        const auto inside = pen.Clipped(Oblong(-70, -140, 140, 134));
        pen.Offer("swim ring", {0, 6}, Upright,
                  {.sink = 4, .standIn = Prop(32, 50, [](ScenePen& pen) { pen.Put(Duck, 0, -18); })});
    }
    pen.Rod("M-44,-18a44,14 0 0 0 88,0", rubber, 20);
    pen.Line("M-24,-6h0M0,-3h0M24,-6h0", 3, Cream);
});

const Prop DuneGrass(60, 60, [](ScenePen& pen) {
    for (const int degrees : {-40, 40, -18, 18, 0}) {
        DrawLeaf(pen, {degrees * 0.2, 0}, degrees, pen.Between(44, 60), pen.Pick({Sage, Leaf}), 0.08);
    }
});

const Piece BeachHut(74, 74, DrawBeachHut, false);
const Piece SunbathingSpot(76, 46, DrawSunbathingSpot, false);

} // namespace bake::levels
