/*
 * Builds the houses and landmarks of a slanted view as Pieces, each of which pairs the half-sizes
 * of its footprint with a function that paints it. That function works from back to front: a place
 * offered before a wall, counter or roof ends up behind it. Cottage and LogCabin share Shell,
 * which ties walls, gable and roof to the same measures. On a wall, OnFront or OnSide sets the
 * origin at a lower corner, with x along the wall and negative y upwards. Colours and details come
 * from the pen's random choices, taken in the order of the calls.
 */
#include "bake/levels/oblique/buildings.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

// The measures of a gabled house: half its length along the ridge, half its depth across it, and
// the height at which the walls end.
struct Shell {
    double halfU;
    double halfV;
    double eaves;

    // The rise of 1.08 for each unit of depth makes a slope of about 47 degrees. The log cabin,
    // with 82 and 128, has its ridge at about 216.6.
    double Ridge() const { return eaves + halfV * 1.08; }
};

// Five corners in the wall's own coordinates, starting at the foot. The peak stands over the
// middle, at x = halfV.
Outline GableWall(const Shell& shell) {
    return Polygon({{0, 0},
                    {0, -shell.eaves},
                    {shell.halfV, -shell.Ridge()},
                    {2 * shell.halfV, -shell.eaves},
                    {2 * shell.halfV, 0}});
}

void DrawPlaster(ScenePen& pen, const Outline& wall, const Shell& shell, Colour colour, bool isTimbered) {
    // Taken from the outline, so that the same code serves the oblong front and the pointed gable.
    // The bricks and timbers stop at the eaves in both.
    const double width = wall.Bounds().Width();
    pen.Shape(wall, colour);
    DrawBricks(pen, {0, -shell.eaves, width, -18}, colour, 0.14);
    pen.Rect(0, -16, width, 16, Stone, 0, 0.7);
    if (isTimbered) {
        // The frame keeps 4 inside the wall's edges. With eaves at 126, for one storey, its top
        // bar falls at -122 and coincides with the crossbar; with 238, for two, the top is at -234
        // and the crossbar marks the floor between.
        pen.Rod(Svg("M4,-20V{}H{}V-20M4,-122H{}", 4 - shell.eaves, width - 4, width - 4), Bark, 5, 0.5);
    }
}

void DrawLogWall(ScenePen& pen, const Outline& wall, Colour colour) {
    const Box area = wall.Bounds();
    {
        const auto inside = pen.Clipped(wall);
        // Logs are laid from the foot until one covers the top. For a wall 128 high the last
        // starts at -140 and reaches down to -120. They stick out 10 at both sides, so that the
        // clip cuts off their end lines.
        for (double y = -20; y > area.top - 20; y -= 20) {
            pen.Rect(-10, y, area.right + 20, 20, Tint(colour, pen.Between(0, 0.15)), 0, 0.5);
        }
    }
    pen.Line(wall, 1);
}

void DrawChimneyStack(ScenePen& pen, const Shell& shell, double u) {
    const double top = shell.Ridge() + 30;
    // The foot has to follow the tiles. On the cabin the roof is at about 181.5 where v is 40, and
    // the foot is at 180.6. From there to v = 12 the side face climbs 29 over 28, close to the
    // slope of the roof.
    const double foot = shell.Ridge() - 36;
    pen.Shape(Polygon({Iso(u - 17, 40, foot), Iso(u + 17, 40, foot), Iso(u + 17, 40, top), Iso(u - 17, 40, top)}),
              FrontColour(pen, Brick), 0.9);
    pen.Shape(Polygon({Iso(u + 17, 40, foot), Iso(u + 17, 12, foot + 29), Iso(u + 17, 12, top), Iso(u + 17, 40, top)}),
              SideColour(pen, Brick), 0.9);
    DrawBlock(pen, {u - 21, 8, u + 21, 44}, top, top + 9, Stone, Tint(Stone));
    pen.Shape(Oblong(u - 11, 18, 22, 16).Transformed(OnGround(0, 0, top + 9)), Gloom, 0.5);
}

void DrawRoof(ScenePen& pen, const Shell& shell) {
    constexpr double Overhang = 14;
    const Colour tiles = pen.Deal({Clay, Teal, Clay, Blue, Plum, Mix(Gold, Clay, 0.3)});
    const double end = shell.halfU + Overhang;
    const double top = shell.Ridge() + 6;
    {
        const auto alongRidge = pen.Transformed(OnFront(0, 0, top));
        const auto inside = pen.Clipped(Oblong(-end - 60, -150, 2 * end + 120, 156));
        // Offered before the tiles, which then hide its lower part. The clip ends 6 below the
        // ridge, so nothing shows further down behind the house.
        pen.Offer("behind roof", {-20, 22}, Upright, {.slide = shell.halfU * 0.5, .sink = 18});
    }
    const Point ridgeStart = Iso(-end, 0, top);
    // The length of the slope. The y axis below is divided by it and the shingled oblong is as
    // long, so the lower edge meets the eaves exactly while the shingles keep about their true
    // size. On the cabin it is hypot(96, 94.6), about 135.
    const double slope = std::hypot(shell.halfV + Overhang, top - shell.eaves);
    {
        const auto onSlope = pen.Transformed(
            {GroundPlane.xAxis, (Iso(-end, shell.halfV + Overhang, shell.eaves - 4) - ridgeStart) * (1 / slope),
             ridgeStart});
        DrawShingles(pen, Oblong(0, 0, 2 * end, slope), tiles);
    }
    pen.Rod(Polyline({Iso(end, shell.halfV + Overhang, shell.eaves - 4), Iso(end, 0, top),
                      Iso(end, 6 - shell.halfV, shell.eaves + 11)}),
            Cream, 7, 0.9);
    pen.Rod(Polyline({ridgeStart, Iso(end, 0, top)}), Shade(tiles, 0.15), 8, 0.9);
    const double chimney = shell.halfU * pen.Pick({-0.6, 0.5});
    // Set on the other side of the ridge's middle from the chimney: a chimney at -0.6 of halfU
    // puts it at 0.42, and one at 0.5 puts it at -0.35.
    pen.Offer("ridge", Iso(-chimney * 0.7, 0, top + 3), Perched, {.degrees = 22, .standIn = Bird});
    DrawChimneyStack(pen, shell, chimney);
}

void DrawCottage(ScenePen& pen, const Shell& shell, int storeys, const Props& wares) {
    // Must equal the height of a storey in Cottage, which sets the eaves, or the windows drift
    // away from their floors.
    constexpr double Floor = 112;
    const Colour plaster =
        pen.Deal({Cream, Tint(Rose, 0.25), Tint(Gold), Tint(Sky, 0.1), Cream, Tint(Plum, 0.55), Tint(Sage, 0.3)});
    const Colour trim = pen.Pick({Teal, Clay, Pine, Blue});
    const Colour front = FrontColour(pen, plaster);
    const Colour side = SideColour(pen, plaster);
    const double half = shell.halfU;
    {
        const auto onWall = pen.Transformed(OnFront(-half, shell.halfV));
        // The test is on the plain plaster colour, because `front` and `side` have already been
        // adjusted for their faces. Only cream houses get timbers, and then on both walls.
        DrawPlaster(pen, Oblong(0, -shell.eaves, 2 * half, shell.eaves), shell, front, plaster == Cream);
        // Starts at 1, since the ground floor has the door and a window or shop front. The wall is
        // 2 * half wide, so 0.52 and 1.48 lie evenly about its middle.
        for (int storey = 1; storey < storeys; ++storey) {
            for (const double across : {0.52, 1.48}) {
                DrawHouseWindow(pen, half * across, -28 - Floor * storey, trim);
            }
        }
        DrawDoor(pen, half * 0.42, 0, trim);
        if (wares.empty()) {
            DrawHouseWindow(pen, half * 1.4, -32, trim);
        } else {
            pen.Rect(half * 0.85, -96, half * 1.05, 68, Gloom);
            Shelve(pen, half * 0.87, half * 1.88, -30, wares, 52);
            pen.Rect(half * 0.8, -31, half * 1.15, 8, Cream, 2, 0.8);
        }
    }
    {
        const auto onWall = pen.Transformed(OnSide(half, shell.halfV));
        DrawPlaster(pen, GableWall(shell), shell, side, plaster == Cream);
        for (int storey = 0; storey < storeys; ++storey) {
            DrawHouseWindow(pen, shell.halfV, -36 - Floor * storey, trim);
        }
        const auto placed = pen.At(shell.halfV, -shell.eaves - shell.halfV * 0.4);
        pen.Circle(0, 0, 18, Cream, 0.8);
        pen.Circle(0, 0, 12, pen.AnyPane(), 0.6);
        pen.Line("M-12,0h24M0,-12v24", 0.5);
        if (pen.Chance(0.6)) {
            // Measured from the round window. With halfV at 80 the vine starts 16 in from the
            // wall's corner and 4 below the eaves.
            DrawVine(pen, 16 - shell.halfV, shell.halfV * 0.45, 6 * storeys);
        }
    }
    if (!wares.empty()) {
        // Juts out 32 in front of the wall, so it comes after the wares. In wall terms the opening
        // runs from 0.85 to 1.9 of `half`, which is -0.15 to 0.9 here, and the canopy reaches a
        // little past both ends.
        DrawCanopy(pen, {-half * 0.22, shell.halfV, half, shell.halfV + 32}, 126, 106, pen.Pick({Clay, Teal, Plum}));
    }
    DrawRoof(pen, shell);
}

void DrawStall(ScenePen& pen) {
    if (pen.setting.IsNight()) {
        pen.Glow(0, 10, 150);
    }
    for (const int side : {-1, 1}) {
        DrawPost(pen, 68 * side, -40, 0, 166);
    }
    {
        const auto behindCounter = pen.Transformed(OnFront(0, 4, 22));
        // Comes between the back posts and the counter, so that the counter covers whatever stands
        // here.
        pen.Offer("stall", {-6, 0}, Upright, {.slide = 30, .sink = 10});
    }
    DrawBlock(pen, {-72, 8, 72, 46}, 0, 50, Wood, Tint(Wood, 0.25));
    {
        const auto onCounter = pen.Transformed(OnFront(-72, 46));
        pen.Line("M0,-17h144M0,-34h144", 0.45);
        pen.Rect(48, -40, 48, 27, Slate, 3, 0.7);
        pen.Line("M58,-31h28M62,-22h20", 0.7, Cream);
    }
    DrawPost(pen, -68, 22, 50, 148);
    // The loop below reads three wares, so each set needs at least three.
    const Props wares = pen.Deal<Props>({{FruitBowl, Pumpkin, FruitBowl},
                                         {Bouquet, PottedPlant, Cactus},
                                         {Cake, Loaf, Cupcake},
                                         {Cheese, Jar, Bottle},
                                         {Teapot, Plate, Mug},
                                         {Books, Globe, BookStack},
                                         {Drum, ToyBoat, Blocks},
                                         {Lantern, Yarn, Parcel}});
    for (int place = 0; place < 3; ++place) {
        const Point at = Iso(46 * (place - 1), 30, 48);
        pen.Put(wares[place], at.x, at.y, 0.85);
    }
    // The right post waits until the wares are down, so that it stands in front of them; the left
    // one was drawn before them.
    DrawPost(pen, 68, 22, 50, 148);
    DrawCanopy(pen, {-80, -48, 80, 26}, 172, 150, pen.Deal({Clay, Teal, Gold, Plum, Blue}));
    pen.Offer("awning", Iso(0, -8, 156), Lounging, {.degrees = 12});
}

void DrawWindmill(ScenePen& pen) {
    pen.Shape("M-82,0L-54,-230H54L82,0Q0,56 -82,0Z", Cream);
    pen.Fill("M44,20L30,-230H54L82,0Q66,13 44,20Z", Faded(Umbra, 0.15));
    DrawBricks(pen, {-56, -190, 56, -20}, Sand, 0.4);
    DrawDoor(pen, -10, 26, Teal);
    pen.Shape("M-66,-226Q-56,-300 0,-322Q56,-300 66,-226Q0,-194 -66,-226Z", pen.Pick({Clay, Teal, Plum}));
    // With arms 90 degrees apart, a start from 20 to 70 keeps each at least 20 degrees from
    // upright and level.
    const double start = pen.Between(20, 70);
    for (int sail = 0; sail < 4; ++sail) {
        // Each sail is drawn pointing straight up from the hub and turned into place. The hub's
        // disc comes last and hides where the arms meet.
        const auto placed = pen.At(-6, -226, 1, start + sail * 90);
        pen.Rect(0, -166, 40, 124, Tint(Sand), 2, 0.85);
        pen.Line("M20,-166v124M0,-146h40M0,-125h40M0,-104h40M0,-83h40M0,-62h40", 0.5, Bark);
        pen.Rod("M0,0V-172", Bark, 6, 0.85);
    }
    pen.Circle(-6, -226, 12, Gold);
}

void DrawClockTower(ScenePen& pen) {
    constexpr double Half = 58;
    constexpr double Height = 330;
    const Colour wall = pen.Pick({Tint(Stone, 0.3), Brick, Sand});
    const Colour roof = pen.Pick({Teal, Clay, Blue});
    DrawBlock(pen, Around({}, Half), 0, Height, wall, wall);
    // Only these two faces are seen, so only they get bricks, a door, a window and a clock.
    for (const Transform& face : {OnFront(-Half, Half), OnSide(Half, Half)}) {
        const auto onWall = pen.Transformed(face);
        DrawBricks(pen, {0, -Height, 2 * Half, 0}, wall);
        DrawDoor(pen, Half, 0, roof);
        DrawHouseWindow(pen, Half, -136, roof);
        DrawClockFace(pen, Half, -272, 38, Gold);
    }
    constexpr double Eave = Half + 14;
    const Point apex = Iso(0, 0, Height + 170);
    // The flag is put 10 below the apex and before the roof, which hides its foot.
    pen.Put(Flag, apex.x, apex.y + 10, 0.7);
    DrawShingles(pen, Polygon({Iso(-Eave, Eave, Height), Iso(Eave, Eave, Height), apex}), FrontColour(pen, roof));
    DrawShingles(pen, Polygon({Iso(Eave, Eave, Height), Iso(Eave, -Eave, Height), apex}), SideColour(pen, roof));
}

void DrawWell(ScenePen& pen) {
    // The posts come first so that the drum covers their feet.
    pen.Rod("M-42,-40V-140M42,-40V-140", Bark, 7);
    DrawDrum(pen, 50, 44, Stone, Tint(Stone, 0.5));
    pen.Ellipse(0, -44, 37, 16, Shade(Blue, 0.5), 0.7);
    pen.Offer("in well", {0, -30}, OverEdge, {.standIn = Bucket});
    pen.Shape(Scalloped("M-64,-128L-42,-174H42L64,-128", {-64, -128}, 6, 8), pen.setting.IsWinter() ? Snow : Clay);
    pen.Line("M-52,-151h104", 0.5);
    pen.Offer("well", {0, -173}, Perched);
}

void DrawFountain(ScenePen& pen) {
    const Colour water = pen.setting.Water();
    pen.Offer("behind fountain", {0, -56}, Upright, {.slide = 90});
    DrawDrum(pen, 118, 30, Stone, Tint(Stone, 0.5));
    pen.Ellipse(0, -30, 100, 48, water, 0.8);
    pen.Ellipse(0, -28, 66, 30, NoFill, 0.7, Cream);
    pen.Shape("M-20,-26Q-8,-50 -10,-96H10Q8,-50 20,-26Q0,-16 -20,-26Z", Tint(Stone, 0.3));
    // Painted after the stem, whose top at -96 lies inside the bowl and is hidden by it.
    pen.Shape("M-52,-108Q-44,-76 0,-76Q44,-76 52,-108Z", Stone);
    pen.Ellipse(0, -108, 52, 20, Tint(Stone, 0.5));
    pen.Ellipse(0, -108, 41, 13, water, 0.6);
    pen.Rod(
        "M0,-108V-160M0,-150Q-22,-186 -32,-116M0,-150Q22,-186 32,-116M-50,-102Q-68,-90 -68,-34M50,-102Q68,-90 68,-34",
        Foam, 5, 0.5);
    pen.Put(Duck, 30, -2, 0.8);
    // Just outside the water: 58 across and 50 down from the centre of an ellipse of 100 by 48.
    pen.Offer("fountain", {-58, 20}, Perched);
}

} // namespace

Piece Cottage(double halfU, double halfV, int storeys, const Props& wares) {
    // Captures by value, so the piece keeps its own wares after the caller's are gone.
    return {halfU, halfV, [=](ScenePen& pen) {
                DrawCottage(pen, {halfU, halfV, 14 + 112.0 * storeys}, storeys, wares);
            }};
}

Piece LogCabin() {
    // Static, so the lambda can use it without a capture and after LogCabin has returned.
    static constexpr Shell Cabin{108, 82, 128};
    return {Cabin.halfU, Cabin.halfV, [](ScenePen& pen) {
                const Colour logs = pen.Pick({Timber, Wood, Copper});
                const Colour trim = pen.Pick({Clay, Pine, Teal});
                const Colour front = FrontColour(pen, logs);
                const Colour side = SideColour(pen, logs);
                {
                    const auto onWall = pen.Transformed(OnFront(-Cabin.halfU, Cabin.halfV));
                    DrawLogWall(pen, Oblong(0, -Cabin.eaves, 2 * Cabin.halfU, Cabin.eaves), front);
                    DrawDoor(pen, 48, 0, trim);
                    DrawHouseWindow(pen, 150, -32, trim);
                }
                {
                    const auto onWall = pen.Transformed(OnSide(Cabin.halfU, Cabin.halfV));
                    DrawLogWall(pen, GableWall(Cabin), side);
                    DrawHouseWindow(pen, Cabin.halfV, -36, trim);
                    pen.Put(Lantern, Cabin.halfV, -130);
                }
                // Log ends cover the corner where the walls meet. Centres at 10, 30 and so on up
                // to 110 fall in the middle of the courses, which are 20 high.
                for (int log = 0; log < 6; ++log) {
                    const Point end = Iso(Cabin.halfU, Cabin.halfV, 10 + log * 20);
                    pen.Circle(end.x, end.y, 10, Sand, 0.7);
                }
                DrawRoof(pen, Cabin);
            }};
}

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be private to its source file.
const Piece Stall(80, 48, DrawStall);
const Piece Windmill(72, 72, DrawWindmill);
const Piece ClockTower(60, 60, DrawClockTower);
const Piece Well(42, 42, DrawWell);
const Piece Fountain(96, 96, DrawFountain, false);

} // namespace bake::levels
