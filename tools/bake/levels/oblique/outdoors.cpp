/*
 * Draws garden and waterside pieces for the oblique scenes, and a few upright props. Each piece is
 * drawn about the middle of its footprint, with Iso, OnFront and OnSide turning ground places and
 * heights into page positions. Marks are laid from the back forwards, so the order of calls
 * decides what covers what, and an `Offer` comes at the depth where its cat belongs. The frames
 * that `Transformed`, `At` and `Mirrored` return last until the enclosing block ends, so some
 * blocks exist only to end one.
 */
#include "bake/levels/oblique/outdoors.h"

#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawBench(ScenePen& pen) {
    const Colour paint = pen.Pick({Teal, Wood, Clay});
    pen.Offer("behind bench", Iso(0, -34), Upright, {.slide = 30});
    // The front posts are 26 tall and the seat starts at 24, so the seat, drawn later, covers
    // their tops. The back posts run on up behind the slats.
    for (const int side : {-1, 1}) {
        DrawPost(pen, 44 * side, -14, 0, 66, Slate, 4);
        DrawPost(pen, 44 * side, 16, 0, 26, Slate, 4);
    }
    for (const int y : {-68, -51}) {
        pen.Shape(Oblong(0, y, 108, 12, 3).Transformed(OnFront(-54, -14)), paint, 0.8);
    }
    DrawBlock(pen, {-54, -14, 54, 20}, 24, 31, paint, Tint(paint, 0.25));
    pen.Offer("bench", Iso(0, 6, 28), Tucked, {.degrees = 14});
}

void DrawCafeTable(ScenePen& pen) {
    const Colour cloth = pen.Deal({Clay, Teal, Gold, Blue});
    for (const int side : {-1, 1}) {
        const auto placed = pen.At(58 * side, 4, 1, 0, side);
        pen.Rod("M-14,0V-26M14,0V-64", Bark, 3, 0.75);
        pen.Ellipse(0, -28, 19, 8, cloth, 0.8);
    }
    pen.Offer("cafe", {0, -14}, Upright, {.slide = 40});
    pen.Rod("M0,0V-50", Cream, 4, 0.8);
    // Six scallops of 14 make 84, the full width of the ellipse below, and their drops add up to
    // 0, so the hem ends level at (42, -30).
    pen.Shape("M-42,-48V-30q7,16 14,5q7,14 14,4q7,12 14,1q7,11 14,-1q7,10 14,-4q7,11 14,-5V-48Z", Cream, 0.85);
    pen.Ellipse(0, -48, 42, 18, Cream, 0.85);
    pen.Put(Cake, -19, -42, 0.6);
    pen.Put(Mug, 20, -42, 0.7);
    const auto placed = pen.At(0, -50);
    DrawParasol(pen, cloth);
}

void DrawFence(ScenePen& pen) {
    const auto onFence = pen.Transformed(OnFront(-70, 0));
    pen.Offer("fence", {70, -10}, Seated, {.slide = 30});
    pen.Rect(0, -32, 140, 7, Cream, 1, 0.6);
    // Pales start at 4, 24 and so on to 124 and are 12 wide, so the last ends at 136 and the rail
    // shows 4 beyond them at each end.
    for (int pale = 0; pale < 7; ++pale) {
        pen.Shape(Svg("M{},0v-40l6,-8 6,8V0Z", pale * 20 + 4), Cream, 0.7);
    }
}

void DrawHedge(ScenePen& pen) {
    const Colour leaves = pen.Pick({Leaf, Pine});
    {
        // The block ends this slanted frame before the foliage, which is placed by Iso but keeps
        // its own shape. The offer lies on the back edge of the footprint, so the leaves come over
        // it.
        const auto alongHedge = pen.Transformed(OnFront(0, -20, 8));
        pen.Offer("hedge", {0, 0}, Upright, {.slide = 30, .sink = 8});
    }
    for (const int u : {-44, 0, 44}) {
        const Point at = Iso(u, 0, 24);
        DrawFoliage(pen, at.x, at.y, 32, 24, leaves);
    }
}

const Prop Cabbage(36, 28, [](ScenePen& pen) {
    pen.Shape(pen.Puff(0, -10, 16, 11, 7), Leaf, 0.7);
    pen.Circle(0, -13, 10, Tint(Sage), 0.6);
    pen.Line("M-4,-20q7,4 4,14", 0.4);
});

const Prop Carrot(30, 32, [](ScenePen& pen) {
    for (const int degrees : {-32, 32, 0}) {
        DrawLeaf(pen, {0, -5}, degrees, 26, Leaf, 0.22);
    }
    pen.Ellipse(0, -3, 7, 5, Copper, 0.6);
});

void DrawVegetableBed(ScenePen& pen) {
    const bool isWinter = pen.setting.IsWinter();
    DrawBlock(pen, {-76, -34, 76, 34}, 0, 16, Wood, isWinter ? Snow : Soil);
    const Prop crop =
        isWinter ? pen.Deal({Cabbage, Posy, Carrot}) : pen.Deal({Cabbage, Pumpkin, Carrot, Sunflower, Tulip});
    // Rows and columns both run from back to front. A crop wider than 38 is shrunk to fit its
    // column: one 76 wide would be drawn at half size, while Cabbage, at 36, keeps its own.
    for (const int v : {-16, 18}) {
        for (const int u : {-54, -18, 18, 54}) {
            const Point at = Iso(u, v, 13);
            pen.Put(crop, at.x, at.y, std::min(1.0, 38 / crop.width));
        }
        // Only after the back row, so that the front row is drawn over whatever sits between them.
        if (v < 0) {
            const auto alongBed = pen.Transformed(OnFront(0, 2, 12));
            pen.Offer("vegetables", {0, 0}, Seated, {.slide = 30});
        }
    }
}

void DrawHandcart(ScenePen& pen) {
    pen.Rod(Polyline({Iso(40, -20, 36), Iso(92, -20, 44)}), Bark, 4, 0.8);
    DrawPost(pen, 44, 22, 0, 30, Bark);
    DrawBlock(pen, {-52, -28, 52, 28}, 26, 62, pen.Pick({Teal, Clay, Wood}), Shade(Bark));
    pen.Offer("cart", Iso(-6, 4, 50), Seated, {.sink = 6, .standIn = Sack});
    const Prop load = pen.Deal({Bouquet, Pumpkin, Parcel});
    for (const Point place : {Point{-38, 14}, {36, -12}, {30, 16}}) {
        const Point at = Iso(place.x, place.y, 52);
        pen.Put(load, at.x, at.y, 0.85);
    }
    {
        // This repeats the front face of the block, 104 wide and from height 62 down to 26. The
        // load rests at 52, below the rim, so without this wall on top it would seem to stand in
        // front of the cart, not in it.
        const auto onSide = pen.Transformed(OnFront(-52, 28));
        pen.Rect(0, -62, 104, 36, Wood, 1);
        pen.Line("M0,-50h104M0,-38h104", 0.45);
        DrawWheel(pen, 40, -24, 23, Clay);
    }
    pen.Rod(Polyline({Iso(52, 24, 40), Iso(96, 24, 44)}), Bark, 4, 0.8);
}

void DrawWashingLine(ScenePen& pen) {
    DrawPost(pen, -80, 0, 0, 122);
    pen.Offer("washing", Iso(10, -24), Upright, {.slide = 40});
    {
        const auto onLine = pen.Transformed(OnFront(0, 0));
        DrawGarland(pen, {-80, -116}, {80, -116}, 8, Garland::Washing);
    }
    DrawPost(pen, 80, 0, 0, 122);
}

void DrawPond(ScenePen& pen) {
    pen.Shape(pen.Puff(0, 0, 178, 86, 9, 1.5), pen.setting.Water());
    for (int stone = 0; stone < 26; ++stone) {
        // Stones sit at even steps round an ellipse just outside the water, 186 by 92 against 178
        // by 86. About one in five is left out, so the rim has gaps.
        const double angle = stone * 2 * Pi / 26;
        if (pen.Chance(0.8)) {
            pen.Ellipse(186 * std::cos(angle), 92 * std::sin(angle), pen.Between(13, 21), pen.Between(8, 12),
                        pen.Pick({Stone, Tint(Stone)}), 0.75);
        }
    }
    pen.Offer("reeds", {140 * pen.Side(), -58}, Seated);
    for (const int x : {-150, -118, 126, 156}) {
        pen.Put(Reeds, x, std::abs(x) * 0.5 - 100);
    }
    // Ice takes the place of pads and ducks, so winter ends here. Whatever belongs to both seasons
    // must come before this test.
    if (pen.setting.IsWinter()) {
        pen.Line("M-110,10C-40,-70 30,60 90,-10C120,-50 20,-50 -20,30", 0.8, Foam);
        pen.Offer("ice", {0, 30}, Roaming, {.slide = 50, .standIn = Gull});
        return;
    }
    for (const Point pad : {Point{-110, 10}, {-70, 44}, {96, -24}, {60, 46}, {-40, -48}}) {
        pen.Put(LilyPad, pad.x, pad.y);
    }
    for (const int x : {-10, 34, 62}) {
        const double size = x < 0 ? 1.2 : 0.7;
        pen.Ellipse(x, 6, 24 * size, 8 * size, NoFill, 0.6, Cream);
        pen.Put(Duck, x, 8, size, 1);
    }
}

void DrawRowboat(ScenePen& pen) {
    const auto placed = pen.At(0, 0, 1, 22);
    pen.Shape("M-96,-30Q-30,-66 84,-38Q92,-10 0,-4Q-60,-4 -96,-30Z", Wood);
    pen.Shape("M-76,-30Q-24,-54 74,-34L60,-8H-40Z", Bark, 0.6);
    pen.Put(pen.Pick({Bucket, Sack}), 48, -14, 0.66);
    {
        // Turning back by 20 of the boat's 22 degrees leaves the cat almost level. The near side
        // of the hull is drawn later and hides its lower part.
        const auto level = pen.At(-16, -4, 1, -20);
        pen.Offer("boat", {0, 0}, Seated, {.sink = 8, .standIn = pen.Deal({Pumpkin, Bouquet, Lantern, PottedPlant})});
    }
    pen.Line("M-104,8q40,24 100,22M30,30q50,-2 72,-22", 0.9, Foam);
    pen.Shape("M-98,-32Q-10,4 86,-38Q92,-6 70,10Q-10,32 -66,8Q-88,-6 -98,-32Z", pen.Deal({Clay, Gold, Cream, Plum}));
    pen.Line("M-86,-13Q-10,20 84,-18", 1.2, Teal);
    pen.Rod("M10,-18L50,34", Wood, 4, 0.7);
}

void DrawBridge(ScenePen& pen, Colour stone) {
    const Outline parapet = "M-136,-28Q0,-144 136,-28";
    const Colour side = SideColour(pen, stone);
    {
        const auto onFarSide = pen.Transformed(OnSide(-52, 0));
        pen.Shape("M-136,0V-26Q0,-142 136,-26V0Q0,-116 -136,0Z", Shade(stone, 0.1));
        pen.Rod(parapet, Tint(stone, 0.55), 9, 0.9);
    }
    // The height follows the same curve as the lower edge of the far wall: 58 in the middle, 43.5
    // at v 68 and 0 at the ends. Change one alone and the planks part from the wall.
    const auto deck = [](double u, double v) { return Iso(u, v, 58 * (1 - v * v / (136 * 136))); };
    for (double v = -136; v < 135; v += 17) {
        pen.Shape(Polygon({deck(-52, v), deck(52, v), deck(52, v + 17), deck(-52, v + 17)}),
                  Tint(Sand, pen.Between(0, 0.3)), 0.45, Shade(Sand, 0.3));
    }
    pen.Offer("bridge", Iso(24, 0, 56), {Pose::Sit, Pose::Walk, Pose::Loaf, Pose::Stand}, {.slide = 14});
    const auto onNearSide = pen.Transformed(OnSide(52, 0));
    // The feet reach 30 below the ground. The arch springs from there and its crown is at 30 - 68
    // = -38, which leaves 20 of stone under the deck's 58.
    pen.Shape("M-136,0V-26Q0,-142 136,-26V0H110V30H84A84,68 0 0 0 -84,30H-110V0Z", side);
    pen.Line("M98,30A98,82 0 0 0 -98,30", 0.5);
    for (double angle = 0.31; angle < 3; angle += 0.31) {
        pen.Line(Polyline({{84 * std::cos(angle), 30 - 68 * std::sin(angle)},
                           {98 * std::cos(angle), 30 - 82 * std::sin(angle)}}),
                 0.5);
    }
    pen.Rod(parapet, Tint(stone, 0.55), 9, 0.9);
}

} // namespace

// The numbers are half the extent along u and v, which Site uses to keep pieces apart and to order
// them; `false` leaves out the shadow. These constants can be used from other sources only because
// the header declares them `extern`.
const Piece Bench(54, 22, DrawBench);
const Piece CafeTable(52, 52, DrawCafeTable, false);
const Piece Fence(70, 5, DrawFence, false);
const Piece Hedge(66, 20, DrawHedge);
const Piece VegetableBed(76, 34, DrawVegetableBed);
const Piece Handcart(70, 32, DrawHandcart);
const Piece WashingLine(84, 8, DrawWashingLine, false);
const Piece Pond(136, 136, DrawPond, false);
const Piece Rowboat(88, 56, DrawRowboat, false);

Piece Bridge(Colour stone) {
    // The colour is captured by value, because the piece is drawn after this call has returned.
    return {54, 136, [stone](ScenePen& pen) { DrawBridge(pen, stone); }, false};
}

const Prop Beehive(56, 88, [](ScenePen& pen) {
    DrawLegs(pen, 16, 16);
    pen.Rect(-27, -22, 54, 7, Wood);
    int top = -36;
    // Each tier is 14 high but only 12 above the last, so neighbours overlap by 2 and no gap
    // shows.
    for (const int half : {24, 23, 19, 11}) {
        pen.Rect(-half, top, 2 * half, 14, Gold, 7, 0.8);
        top -= 12;
    }
    pen.Fill("M-6,-22a6,8 0 0 1 12,0Z", Ink);
});

const Prop Haystack(110, 76, [](ScenePen& pen) {
    pen.Offer("hay", {0, -28}, Upright, {.slide = 34, .sink = 12});
    pen.Shape("M-54,-4C-56,-96 56,-96 54,-4Q0,20 -54,-4Z", Tint(Gold, 0.15));
    pen.Line("M-30,-20l3,-16M-8,-8v-18M18,-14l-2,-16M36,-14l-3,-12M-14,-44l3,-14M10,-44l-2,-14", 0.6, Bark);
});

const Prop LilyPad(44, 24, [](ScenePen& pen) {
    pen.Shape("M0,0l19,-5a21,11 0 1 0 0,10Z", Leaf, 0.6);
    if (pen.Chance(0.6)) {
        DrawBloom(pen, -5, -5, 8, Rose);
    }
});

const Prop Signpost(84, 116, [](ScenePen& pen) {
    pen.Rod("M0,0V-112", Bark, 7, 0.85);
    int y = -104;
    for (const int side : {-1, 1}) {
        // Mirroring points the second board the other way. Boards are 22 high and 30 apart, which
        // leaves 8 of post between them.
        const auto mirrored = pen.Mirrored(side);
        pen.Shape(Svg("M-22,{}h50l13,11 -13,11h-50Z", y), pen.AnyPaint(), 0.8);
        pen.Line(Svg("M-12,{}h34", y + 11), 0.6);
        y += 30;
    }
});

} // namespace bake::levels
