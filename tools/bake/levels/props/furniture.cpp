/*
 * Paints the movable furniture and supplies the legs and panels that other pieces share. Most
 * lambdas work from back to front: things behind or inside, then the body, then doors, arms or
 * covers that overlap them, with spots offered at the depth where an occupant belongs. Shelves are
 * filled by Shelve, which takes a left and right edge, the height to stand on, the goods and the
 * headroom above. A colour used more than once is picked into a variable first, because a second
 * pick could give another one. Objects returned by At, Clipped and Mirrored hold their effect
 * until their scope ends.
 */
#include "bake/levels/props/furniture.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawCushion(ScenePen& pen, double x, double y, double degrees) {
    // Must stay a named variable: an unnamed result would be destroyed at the end of this
    // statement, and the cushion would be drawn untilted at the old origin.
    const auto placed = pen.At(x, y, 1, degrees);
    const Colour cover = pen.Pick({Gold, Cream, Rose, Sage});
    pen.Shape("M-23,-42Q0,-37 23,-42Q19,-21 23,0Q0,-4 -23,0Q-19,-21 -23,-42Z", cover, 0.85);
    if (pen.Chance(0.5)) {
        DrawBloom(pen, 0, -21, 10, Tint(Clay, 0.2));
    } else {
        pen.Line("M-10,-35v28M0,-34v27M10,-35v28", 1.2, Shade(cover, 0.15));
    }
}

// One routine draws both the sofa and the armchair. `half` is half the overall width and `places`
// the number of seat cushions, and nearly all positions are worked out from these two. The sofa
// passes 120 and 3, the armchair 68 and 1.
void DrawSeat(ScenePen& pen, double half, int places) {
    const Colour cloth = pen.Deal({Clay, Teal, Plum, Gold, Blue});
    pen.Offer("behind seat", {0, -92}, Upright, {.slide = half - 50, .sink = 22});
    DrawLegs(pen, half - 22, 16);
    pen.Rect(12 - half, -126, 2 * half - 24, 100, cloth, 32);
    for (int button = 0; button < 2 * places; ++button) {
        // Spreads two buttons per place evenly over the back, 28 in from either end. For the sofa
        // the spacing is 92 / 3, so six buttons run from about -77 to 77; the armchair gets two,
        // at -20 and 20.
        pen.Circle(28 - half + (button + 0.5) * (half - 28) / places, -100, 2.4, Shade(cloth, 0.3), 0);
    }
    // The list has to be spelled as Poses because a bare braced list cannot be an operand of a
    // conditional.
    pen.Offer("seat back", {0, -126}, places > 1 ? Poses{Pose::Peek, Pose::Drape} : OverEdge, {.slide = half - 62});
    // The seat cushions share what is left after 24 at either end: 64 apiece for the sofa, 88 for
    // the armchair.
    const double width = (2 * half - 48) / places;
    for (int place = 0; place < places; ++place) {
        pen.Rect(24 - half + place * width, -60, width, 26, Tint(cloth, 0.22), 11);
    }
    // Moves with the left end on a wide seat: -48 on the sofa, clear of the two cushions at the
    // right, but 4 on the armchair, close to the middle.
    pen.Offer("seat", {72 - half, -58}, places > 1 ? Lounging : Seated, {.slide = 10});
    if (places > 1) {
        DrawCushion(pen, half - 56, -55, 10);
        DrawCushion(pen, half - 90, -55, -6);
        DrawCushion(pen, 48 - half, -53, -14);
    } else {
        DrawCushion(pen, 22, -48, 12);
    }
    // The front rail and the arms go on last. The rail covers the lower edge of the seat cushions,
    // and the arms cover the ends of the back and reach out to exactly `half`.
    pen.Rect(14 - half, -38, 2 * half - 28, 24, Shade(cloth, 0.1), 7);
    for (const int side : {-1, 1}) {
        pen.Rect(side * (half - 16) - 16, -82, 32, 68, cloth, 15);
        pen.Circle(side * (half - 16), -66, 7, NoFill, 0.5);
    }
}

void DrawQuilt(ScenePen& pen) {
    const Colour cloth = pen.Pick({Blue, Clay, Teal, Plum});
    // The written path stops at the lower right, Scalloped carries the hem back to the lower left,
    // and Close shuts the side by the pillow.
    const Outline quilt = Scalloped("M-48,-88Q20,-98 96,-88Q108,-86 108,-72V-30", {-48, -30}, 6, 9).Close();
    pen.Fill(quilt, cloth);
    {
        // Patches overrun the quilt, as the top row starts at -98, so they are cut to its outline.
        // The block ends the clip before the outline and the turned-down sheet are drawn, which
        // would otherwise be trimmed too.
        const auto inside = pen.Clipped(quilt);
        for (int row = 0; row < 3; ++row) {
            // The start alternates between 1 and 0, so rows 0 and 2 fill columns 1, 3 and 5 and
            // row 1 fills 0, 2 and 4, as on a chessboard. The gaps show the plain cloth.
            for (int column = 1 - row % 2; column < 6; column += 2) {
                pen.Fill(Oblong(column * 26 - 48, row * 26 - 98, 26, 26),
                         pen.Pick({Tint(cloth, 0.55), Gold, Cream, Rose}));
            }
        }
    }
    pen.Line(quilt, 1);
    pen.Rect(-54, -92, 22, 64, Cream, 9);
}

} // namespace

// Draws the legs 12 wide at the top and 8 at the floor, centred on plus and minus `reach`. Callers
// make them a little taller than the gap under the body and usually draw them first, so that the
// body hides the tops.
void DrawLegs(Pen& pen, double reach, double height, Colour colour) {
    for (const int side : {-1, 1}) {
        pen.Shape(Svg("M{},{}h12l-2,{}h-8Z", side * reach - 6, -height, height), colour, 0.85);
    }
}

void DrawPanel(Pen& pen, double x, double y, double width, double height, Colour colour, Point knob) {
    pen.Rect(x, y, width, height, Tint(colour, 0.18), 4, 0.6);
    // A share rather than a distance, so a door at -84, -86 of 52 by 76 with a knob of 0.82, 0.25
    // gets it at about -41, -67.
    pen.Circle(x + width * knob.x, y + height * knob.y, 3.2, Gold, 0.55);
}

const Prop Sofa(240, 135, [](ScenePen& pen) { DrawSeat(pen, 120, 3); });

const Prop Armchair(136, 135, [](ScenePen& pen) { DrawSeat(pen, 68, 1); });

const Prop Bookcase(156, 290, [](ScenePen& pen) {
    // Bark is listed twice to raise its odds.
    const Colour wood = pen.Pick({Wood, Bark, Bark, Teal});
    pen.Rect(-76, -232, 152, 232, wood, 5);
    pen.Rect(-67, -222, 134, 210, Shade(wood, 0.42), 2, 0.7);
    // Headroom is fitted to the board above: 66 over -92 reaches -158, and 70 over -14 reaches
    // -84, exactly the undersides of the boards at -166 and -92. Move a shelf and its neighbour's
    // headroom must change with it.
    for (const auto& [y, headroom] : {std::pair{-166, 52}, {-92, 66}, {-14, 70}}) {
        Shelve(pen, -66, 66, y, pen.clutter, headroom);
        pen.Rect(-70, y, 140, 8, wood, 1, 0.8);
    }
    pen.Rect(-81, -238, 162, 11, Tint(wood, 0.15), 4);
    Shelve(pen, -74, 74, -238, pen.clutter, 56);
});

const Prop Dresser(140, 185, [](ScenePen& pen) {
    const Colour paint = pen.AnyPaint();
    DrawLegs(pen, 54, 14);
    pen.Rect(-66, -106, 132, 94, paint, 5);
    for (int row = 0; row < 3; ++row) {
        for (const int x : {-57, 3}) {
            // Rows start 27 apart and drawers are 23 high, which leaves a gap of 4 and ends the
            // last one at -21, inside the body.
            DrawPanel(pen, x, row * 27 - 98, 54, 23, paint);
        }
    }
    pen.Rect(-71, -114, 142, 10, Tint(paint, 0.2), 4);
    Shelve(pen, -68, 68, -114, pen.clutter, 72);
});

const Prop Hutch(150, 262, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Tint(Teal, 0.15), Tint(Blue, 0.1), Sage});
    pen.Rect(-68, -232, 136, 150, paint, 4);
    pen.Rect(-60, -222, 120, 136, Shade(paint, 0.3), 2, 0.6);
    Shelve(pen, -60, 60, -166, {Plate, Plate, Jar}, 50);
    pen.Rect(-64, -166, 128, 7, paint, 1, 0.8);
    // Stocked before the worktop is painted, whose top at -91 just covers the feet of the goods.
    // Headroom of 60 stops at -150, below the shelf board above.
    Shelve(pen, -60, 60, -90, KitchenClutter, 60);
    pen.Shape("M-76,-232Q-40,-232 0,-254Q40,-232 76,-232V-220H-76Z", paint);
    DrawBloom(pen, 0, -236, 8, Cream);
    pen.Rect(-72, -84, 144, 84, paint, 4);
    DrawPanel(pen, -63, -73, 60, 62, paint, {0.85, 0.5});
    DrawPanel(pen, 3, -73, 60, 62, paint, {0.15, 0.5});
    pen.Rect(-76, -91, 152, 10, Wood, 4);
});

const Prop Bed(250, 112, [](ScenePen& pen) {
    // Comes first and lies 12 below the floor line, so the bed frame is painted over it.
    pen.Offer("under bed", {0, 12}, Tucked, {.slide = 50});
    pen.Rect(-122, -136, 16, 136, Wood, 6);
    pen.Circle(-114, -142, 10, Wood);
    pen.Rect(-110, -52, 224, 20, Wood);
    pen.Rect(-106, -78, 212, 30, Cream, 10);
    {
        const auto placed = pen.At(-76, -88, 1, 14);
        pen.Rect(-30, -16, 60, 32, Cream, 14);
    }
    // The quilt has to separate these two spots: it covers the body of a sleeper offered here,
    // while the one offered after it lies on top.
    pen.Offer("in bed", {-30, -76}, Tucked, {.slide = 10, .sink = 8});
    DrawQuilt(pen);
    pen.Offer("on bed", {40, -92}, Lounging);
    pen.Rect(106, -102, 16, 102, Wood, 6);
    pen.Circle(114, -108, 10, Wood);
});

const Prop Wardrobe(140, 290, [](ScenePen& pen) {
    const Colour paint = pen.AnyPaint();
    DrawLegs(pen, 52, 12);
    pen.Rect(-66, -226, 132, 216, paint, 6);
    DrawPanel(pen, -57, -54, 114, 34, paint);
    pen.Rect(-57, -214, 114, 152, Shade(paint, 0.55), 3, 0.7);
    pen.Line("M-56,-200H56", 0.8, Sand);
    for (const int x : {37, 21, 3}) {
        // Garments flare by 5 on both sides, from 18 to 28 wide. The longest hangs to -128, which
        // leaves 66 free above the floor of the wardrobe at -62. They go from right to left, so
        // the left one overlaps its neighbour.
        pen.Shape(Svg("M{},-194h18l5,{}h-28Z", x, pen.Roll(48, 66)), pen.AnyAccent(), 0.7);
    }
    pen.Offer("wardrobe", {24, -62}, {Pose::Sit}, {.slide = 5, .standIn = Hatbox});
    // The closed left door hides half the inside, so the spot was offered at x 24, in the open
    // half.
    DrawPanel(pen, -57, -214, 57, 152, paint, {0.84, 0.6});
    pen.Ellipse(-30, -168, 16, 30, Sky, 0.7);
    pen.Line("M-36,-170l10,-12", 0.8, Cream);
    pen.Rect(-71, -234, 142, 12, Tint(paint, 0.2), 4);
    Shelve(pen, -68, 68, -234, {Hatbox, Hatbox, BookStack, PottedPlant}, 62);
});

const Prop Piano(190, 225, [](ScenePen& pen) {
    const Colour lacquer = pen.Pick({Shade(Bark, 0.2), Pine});
    pen.Rect(-88, -146, 176, 140, lacquer, 5);
    pen.Rect(-76, -134, 152, 44, Tint(lacquer, 0.12), 5, 0.6);
    pen.Rect(-76, -56, 152, 40, Shade(lacquer, 0.15), 4, 0.6);
    pen.Shape("M-26,-128l26,3 26,-3v38h-52Z", Cream, 0.7);
    pen.Line("M0,-125v35M-20,-117h14M-20,-109h14M-20,-101h14M6,-117h14M6,-109h14", 0.4);
    DrawLegs(pen, 82, 66, lacquer);
    pen.Rect(-94, -72, 188, 10, lacquer);
    pen.Rect(-88, -89, 176, 18, Cream, 2, 0.8);
    for (int key = 0; key < 16; ++key) {
        // Skipping 2 and 6 in every seven groups the black keys in twos and threes: 0 and 1, then
        // 3, 4 and 5, then 7 and 8 again.
        if (key % 7 != 2 && key % 7 != 6) {
            pen.Rect(key * 10.4 - 81, -88, 5.5, 10, Ink, 1, 0);
        }
    }
    pen.Line("M-12,-5h0M0,-5h0M12,-5h0", 2.6, Gold);
    pen.Rect(-93, -154, 186, 10, Tint(lacquer, 0.12), 4);
    Shelve(pen, -90, 90, -154, ParlourClutter, 72);
});

const Prop Desk(170, 165, [](ScenePen& pen) {
    const Colour paint = pen.AnyPaint();
    // Fits the knee space between the left leg, which ends at -69, and the drawers, which start at
    // 22. Offered first so that the desk stands in front.
    pen.Offer("under desk", {-22, 0}, Seated, {.slide = 14, .standIn = Hatbox});
    pen.Rect(-80, -88, 11, 88, paint);
    pen.Rect(22, -88, 58, 88, paint);
    for (int row = 0; row < 3; ++row) {
        DrawPanel(pen, 28, row * 26 - 81, 46, 22, paint);
    }
    pen.Rect(-86, -96, 172, 11, Tint(paint, 0.15), 4);
    Shelve(pen, -84, 84, -96, pen.clutter, 72);
});

const Prop Easel(112, 215, [](ScenePen& pen) {
    pen.Rod("M-40,0L-6,-206M40,0L6,-206", Wood, 6, 0.85);
    pen.Rect(-52, -182, 104, 104, Cream);
    DrawPainting(pen, -45, -175, 90, 90);
    pen.Rect(-57, -80, 114, 9, Wood);
});

const Prop TallClock(66, 255, [](ScenePen& pen) {
    pen.Rect(-24, -190, 48, 160, Bark);
    pen.Rect(-31, -44, 62, 44, Bark);
    pen.Rect(-14, -166, 28, 106, Shade(Bark, 0.5), 13, 0.7);
    pen.Line("M0,-164V-90", 1, Gold);
    pen.Circle(0, -84, 10, Gold, 0.7);
    pen.Shape("M-32,-180V-220a32,32 0 0 1 64,0V-180Z", Bark);
    DrawClockFace(pen, 0, -215, 25, Gold);
});

const Prop PottingBench(170, 165, [](ScenePen& pen) {
    DrawLegs(pen, 72, 84, Wood);
    // Headroom of 58 above -20 ends at -78, just below the underside of the bench top at -81.
    Shelve(pen, -64, 64, -20, {WateringCan, Pumpkin, Boots}, 58);
    pen.Rect(-78, -20, 156, 8, Wood);
    pen.Rect(-85, -92, 170, 11, Wood);
    Shelve(pen, -84, 84, -92, GardenClutter, 72);
});

const Prop TeaTable(132, 115, [](ScenePen& pen) {
    const Colour check = Faded(pen.Pick({Clay, Teal, Blue}), 0.45);
    pen.Offer("under table", {0, 4}, Tucked, {.slide = 16});
    DrawLegs(pen, 50, 60);
    const Outline cloth = Scalloped("M-60,-72H60L65,-54", {-65, -54}, 5, 7).Close();
    pen.Fill(cloth, Cream);
    {
        const auto inside = pen.Clipped(cloth);
        for (int stripe = 0; stripe < 7; ++stripe) {
            // Stripes of 10 at a pitch of 20 run from -65 to 65, the full width of the hem, and
            // the clip trims them where the cloth narrows to 60 at the top.
            pen.Fill(Oblong(stripe * 20 - 65, -72, 10, 40), check);
        }
        pen.Fill(Oblong(-70, -66, 140, 8), check);
    }
    pen.Line(cloth, 1);
    Shelve(pen, -58, 58, -72, {Teapot, Cake, Mug, FruitBowl, Cupcake}, 55);
});

const Prop Pouf(70, 42, [](ScenePen& pen) {
    pen.Rect(-34, -40, 68, 40, pen.AnyBold(), 17);
    pen.Line("M-14,-38q-8,18 0,36M14,-38q8,18 0,36", 0.5);
    pen.Offer("pouf", {0, -39}, Seated);
});

const Prop Stool(52, 95, [](ScenePen& pen) {
    DrawLegs(pen, 16, 40, Wood);
    pen.Rect(-25, -46, 50, 9, Wood, 4);
    pen.Put(pen.Pick({PottedPlant, BookStack, Bouquet, Mug}), 0, -46, 0.9);
});

const Prop RockingHorse(128, 125, [](ScenePen& pen) {
    // Rockers, legs, tail and mane come before the body, which covers the ends where they join it.
    pen.Rod("M-56,-20Q0,12 56,-20", Clay, 6, 0.8);
    pen.Rod("M-22,-54L-34,-12M24,-54L36,-12", Cream, 9, 0.85);
    pen.Rod("M36,-66q18,0 18,26", Gold, 8, 0.8);
    pen.Rod("M-22,-112q14,10 12,34", Gold, 10, 0.8);
    pen.Shape("M-36,-60V-86L-52,-80Q-64,-88 -56,-96L-36,-114 -32,-124 -24,-112 -14,-76H28Q44,-72 40,-54Q36,-44 "
              "24,-44H-22Q-36,-46 -36,-60Z",
              Cream);
    pen.Shape("M-8,-77h28v14a14,12 0 0 1 -28,0Z", Teal, 0.8);
    pen.Circle(-40, -100, 2.2, Ink, 0);
});

const Prop PlayTent(150, 215, [](ScenePen& pen) {
    const Colour trim = pen.Pick({Clay, Teal, Gold, Plum});
    pen.Rod("M-14,-210L8,-170M14,-210L-8,-170", Wood, 4, 0.8);
    pen.Shape("M0,-186L74,0H-74Z", Cream);
    pen.Line("M-19,-128l9,9 10,-9 10,9 9,-9", 1.4, trim);
    pen.Shape("M0,-112L46,0H-46Z", Gloom, 0.8);
    // Lies between the dark opening and the flaps, so the flaps partly curtain whatever is inside.
    pen.Offer("tent", {0, -1}, Tucked, {.slide = 16, .standIn = Lantern});
    for (const int side : {-1, 1}) {
        // Created afresh in the loop body, so one flap path serves both sides and the first
        // mirroring is undone before the second.
        const auto mirrored = pen.Mirrored(side);
        pen.Shape("M0,-112Q20,-56 48,-36L36,0H74Z", trim, 0.9);
    }
});

const Prop Telescope(120, 170, [](ScenePen& pen) {
    pen.Rod("M0,-90L-34,0M0,-90L34,0M0,-90V-4", Bark, 5, 0.8);
    // Tilts the tube and its fittings about the top of the tripod. It lasts to the end of the
    // lambda, so the upright legs have to be drawn before it.
    const auto placed = pen.At(0, -100, 1, 32);
    pen.Rect(30, -7, 26, 14, Slate, 2, 0.8);
    pen.Rect(-44, -14, 80, 28, pen.Pick({Blue, Teal, Clay}), 3);
    pen.Rect(-66, -18, 26, 36, Gold, 4);
    pen.Rect(12, -15, 9, 30, Gold, 1, 0.7);
    pen.Circle(0, 10, 7, Gold, 0.7);
});

} // namespace bake::levels
