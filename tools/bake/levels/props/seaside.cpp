/*
 * Draws boats, sea creatures and shore things as props, each with a function that runs only when a
 * scene puts it somewhere. Marks pile up from back to front, so the order of calls decides what
 * hides what: a place for a cat is offered before the hull, rock or railing that should cover its
 * feet, and last where the cat lies on top. The boats share one hull, drawn after nearly
 * everything aboard so that cargo and cats seem to stand inside it.
 */
#include "bake/levels/props/seaside.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

// `half` is half the length, and `freeboard` is the height of the deck line above the water at the
// right end; the left end rises 14 higher. The dinghy's 94 and 36 put the ends at (-94, -50) and
// (94, -36), with a flat bottom 8 below the waterline from x = 68 back to -50.
void DrawHull(ScenePen& pen, double half, double freeboard) {
    const Colour paint = pen.Deal({Clay, Teal, Gold, Blue, Cream, Plum, Pine});
    const Outline hull = Svg("M{0},{2}Q0,{3} {1},{4}Q{5},-4 {6},8H{7}Q{8},-4 {0},{2}Z", -half, half, -freeboard - 14,
                             10 - freeboard, -freeboard, half - 6, half - 26, 44 - half, 14 - half);
    pen.Fill(hull, paint);
    {
        const auto inside = pen.Clipped(hull);
        pen.Line(Svg("M{0},{2}Q0,{3} {1},{4}", -half, half, 2 - freeboard, 24 - freeboard, 14 - freeboard), 2,
                 paint == Cream ? Clay : Cream);
        pen.Fill(Oblong(-half, -8, 2 * half, 20), Shade(paint, 0.25));
    }
    pen.Line(hull, 1);
    pen.Line(Svg("M{},9q12,7 24,0t24,0M{},9q12,7 24,0t24,0", 20 - half, half - 60), 1, Foam);
}

} // namespace

const Prop Dinghy(190, 70, [](ScenePen& pen) {
    pen.Offer("dinghy", {-10, -16}, Seated, {.slide = 26, .sink = 8, .standIn = pen.Pick({Basket, Bucket, Sack})});
    pen.Put(pen.Pick({Lantern, Gull, Bucket}), 62, -30, 0.9);
    DrawHull(pen, 94, 36);
    pen.Rod("M14,-40L58,12", Wood, 4, 0.7);
});

const Prop Sailboat(250, 300, [](ScenePen& pen) {
    const Colour canvas = pen.Pick({Cream, Tint(Rose), Tint(Gold)});
    const Outline sail = "M6,-276Q84,-190 108,-108H6Z";
    pen.Fill(sail, canvas);
    {
        const auto inside = pen.Clipped(sail);
        pen.Line("M0,-144H120M0,-186H120", 5, pen.AnyBold());
    }
    pen.Line(sail, 1);
    pen.Shape("M-6,-256Q-66,-150 -112,-70Q-60,-84 -6,-76Z", Cream);
    pen.Rod("M0,-30V-284M0,-104H112", Bark, 5, 0.8);
    pen.Shape("M2,-298l34,9 -34,10Z", Clay, 0.7);
    pen.Offer("sailboat", {52, -18}, Seated, {.slide = 14, .sink = 10, .standIn = CargoBox});
    DrawHull(pen, 124, 42);
});

const Prop Trawler(400, 270, [](ScenePen& pen) {
    pen.Rod("M-90,-50V-262M-90,-120L-176,-200", Bark, 6, 0.8);
    DrawGarland(pen, {-90, -256}, {96, -196}, 8, Garland::Pennants);
    pen.Line("M-176,-200v44", 0.7);
    pen.Put(Fish, -176, -130);
    pen.Rect(96, -226, 30, 60, Clay, 2);
    pen.Rect(96, -214, 30, 10, Cream, 0, 0.6);
    pen.Rect(30, -166, 130, 120, Cream, 6);
    pen.Rect(44, -152, 72, 60, Gloom, 8, 0.8);
    {
        // The clip ends at y = -92, the lower edge of the pane (-152 + 60), while the cat's feet
        // are at -68. The slot keeps this clip, so a cat placed later still loses at least its
        // lowest 24 units and seems to stand behind the sill.
        const auto inside = pen.Clipped(Oblong(36, -164, 90, 72));
        pen.Offer("wheelhouse", {80, -68}, Upright, {.sink = 4});
    }
    pen.Circle(138, -122, 12, pen.AnyPane(), 0.8);
    pen.Rect(20, -176, 150, 14, pen.AnyBold(), 5);
    pen.Offer("cabin roof", {58, -176}, Tucked, {.standIn = Gull});
    // The rim of the hull dips no lower than about y = -59, so cargo standing at -46 has its feet
    // covered once the hull is drawn. The life rings come after the hull because they hang on its
    // outside.
    LineUp(pen, -170, 30, -46, {LobsterPot, Barrel, FishBox, Bucket}, 0, 0.8);
    DrawHull(pen, 198, 62);
    for (const int x : {-70, 10, 90}) {
        pen.Put(LifeRing, x, -14, 0.62);
    }
});

const Prop Houseboat(430, 220, [](ScenePen& pen) {
    const Colour boards = pen.Pick({Tint(Teal, 0.3), Tint(Gold, 0.3), Tint(Rose, 0.2), Sage});
    pen.Rod("M120,-150V-214", Slate, 14);
    DrawBoards(pen, {-140, -150, 160, -30}, boards, 25);
    pen.Line(Oblong(-140, -150, 300, 120), 1);
    for (const int x : {-80, 100}) {
        DrawHouseWindow(pen, x, -62, Clay);
    }
    DrawDoor(pen, 10, -40, Blue);
    Shelve(pen, -140, 100, -160, {Tulips, PottedPlant, WateringCan, Gull, Cactus});
    pen.Rect(-152, -162, 324, 14, Cream, 6);
    pen.Put(Lantern, -172, -52);
    DrawHull(pen, 214, 44);
});

const Prop Buoy(76, 120, [](ScenePen& pen) {
    pen.Rod("M-22,-20L-8,-84H8L22,-20M-16,-48h32", Clay, 5, 0.75);
    pen.Put(Lantern, 0, -84, 0.75);
    pen.Shape("M-36,-22H36Q34,8 0,8T-36,-22Z", pen.Pick({Clay, Gold}));
    pen.Line("M-32,-10H32", 2, Cream);
});

const Prop Skerry(190, 120, [](ScenePen& pen) {
    pen.Offer("behind rock", {0, -26}, Upright, {.slide = 34, .sink = 16});
    pen.Put(Boulder, -24, 6, 1.5);
    pen.Put(Boulder, 52, 8, 0.9);
    pen.Put(pen.Pick({Gull, Crab}), 54, -36);
    pen.Line("M-96,10q12,7 24,0t24,0M44,12q12,7 24,0t24,0", 1, Foam);
});

const Prop Whale(330, 190, [](ScenePen& pen) {
    pen.Rod("M-60,-104V-150M-60,-140Q-80,-186 -104,-150M-60,-140Q-40,-186 -16,-150", Foam, 7, 0.6);
    pen.Shape("M-150,8C-164,-124 10,-130 60,-40Q92,-6 112,-62Q84,-76 88,-108Q116,-102 126,-82Q140,-100 164,-98Q162,-68 "
              "138,-58Q138,-10 106,8Z",
              Blue);
    pen.Circle(-96, -42, 5, Ink, 0);
    pen.Ellipse(-84, -26, 10, 6, Rose, 0);
    pen.Line("M-148,-22q24,14 44,2", 0.8);
    pen.Line("M-166,9q12,7 24,0t24,0t24,0t24,0t24,0t24,0t24,0t24,0t24,0t24,0t24,0t24,0", 2.4, Foam);
    // The slope follows the whale's back. `Offer` turns the sign round when the whale is mirrored,
    // so one value serves both facings.
    pen.Offer("whale", {-14, -88}, Tucked, {.degrees = 20, .standIn = Gull});
});

const Prop Lighthouse(220, 560, [](ScenePen& pen) {
    const Colour band = pen.Pick({Clay, Teal, Blue});
    const Outline tower = "M-84,-30L-54,-400H54L84,-30Z";
    pen.Fill(tower, Cream);
    {
        const auto inside = pen.Clipped(tower);
        for (const int y : {-150, -320}) {
            // With y = -150 the band runs from -150 to -74 on the left and from -186 to -110 on
            // the right. It is 200 wide, more than the tower's 168 at its foot, and the clip trims
            // it to the taper.
            pen.Shape(Svg("M-100,{}l200,-36v76l-200,36Z", y), band, 0.6);
        }
    }
    pen.Line(tower, 1.1);
    DrawDoor(pen, 0, -34, Pine);
    DrawHouseWindow(pen, 0, -210, Pine);
    pen.Glow(0, -450, 150);
    pen.Rect(-46, -496, 92, 96, Lamplight, 2);
    pen.Circle(0, -452, 22, Flame, 0.7);
    pen.Line("M-24,-496v96M24,-496v96", 0.8);
    pen.Shape("M-62,-494Q0,-576 62,-494Z", band);
    pen.Circle(0, -542, 8, Gold, 0.8);
    pen.Offer("gallery", {0, -404}, Seated, {.slide = 48});
    pen.Line("M-80,-404v-26H80v26M-48,-404v-26M-16,-404v-26M16,-404v-26M48,-404v-26", 1);
    pen.Rect(-86, -406, 172, 14, Slate, 4);
    for (const int x : {-76, 80}) {
        pen.Put(Boulder, x, 0, 1.2);
    }
    pen.Put(Boulder, 0, 14, 1.1);
});

const Prop LobsterPot(86, 58, [](ScenePen& pen) {
    const Outline cage = "M-40,-6V-22Q-40,-56 0,-56T40,-22V-6Z";
    pen.Shape(cage, Mix(Gloom, Teal, 0.3));
    pen.Put(Crab, 0, -10);
    {
        const auto inside = pen.Clipped(cage);
        // The strokes start at x = -84 and step by 16 up to 44, each spanning 40, so the crossing
        // lines reach past both sides of the cage. The crab is drawn earlier and so looks caught
        // behind them.
        for (int mesh = 0; mesh < 9; ++mesh) {
            pen.Line(Svg("M{0},0l40,-60M{0},-60l40,60", mesh * 16 - 84), 0.45, Sand);
        }
    }
    pen.Rod(cage, Wood, 3, 0.7);
    pen.Rect(-43, -8, 86, 8, Wood, 2, 0.8);
});

const Prop FishBox(88, 62, [](ScenePen& pen) {
    pen.Offer("fish box", {0, -16}, Tucked, {.sink = 4});
    for (const int x : {-20, 0, 20}) {
        const auto placed = pen.At(x, -20, 0.8, 60);
        // The facing is fixed at 1, since leaving it out would turn each fish at random and undo
        // their shared slant.
        pen.Put(Fish, -14, 14, 1, 1);
    }
    pen.Rect(-42, -28, 84, 28, pen.Pick({Tint(Blue), Wood, Tint(Teal)}));
    pen.Line("M-42,-14h84M-30,-28v28M30,-28v28", 0.5);
});

const Prop Anchor(70, 96, [](ScenePen& pen) {
    pen.Rod("M0,-6V-78M-18,-64h36M-30,-30Q-24,-4 0,-4T30,-30", Slate, 7, 0.75);
    pen.Rod(Oval(0, -86, 8, 8), Slate, 3, 0.7);
    for (const int side : {-1, 1}) {
        pen.Shape(Svg("M{},-40l10,16h-20Z", 30 * side), Slate, 0.75);
    }
});

const Prop RopeCoil(70, 34, [](ScenePen& pen) {
    for (int turn = 0; turn < 3; ++turn) {
        // Each turn sits 11 higher and is 6 narrower than the last: 66, 60, then 54 wide. The top
        // one ends at y = -33, and the cat is set just below that, at -32.
        pen.Rect(turn * 3 - 33, -11 * turn - 11, 66 - turn * 6, 11, Sand, 5.5, 0.75);
        pen.Line(Svg("M-20,{}l4,-6m10,6l4,-6m10,6l4,-6m8,6l4,-6", -11 * turn - 2.5), 0.4);
    }
    pen.Offer("rope", {0, -32}, Tucked, {.standIn = Gull});
});

const Prop Starfish(36, 32, [](ScenePen& pen) {
    pen.Shape(Star(0, -15, 18), pen.Pick({Clay, Gold, Rose}), 0.7);
    pen.Line("M0,-15h0M0,-24h0M-7,-17h0M7,-17h0", 1, Cream);
});

const Prop Scallop(34, 28, [](ScenePen& pen) {
    pen.Shape("M-6,0L-16,-14Q-12,-28 0,-27Q12,-28 16,-14L6,0Z", pen.Pick({Rose, Cream, Tint(Plum)}), 0.7);
    pen.Line("M0,-2v-22M-3,-3l-6,-18M3,-3l6,-18", 0.4);
});

} // namespace bake::levels
