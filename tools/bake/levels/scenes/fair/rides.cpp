/*
 * Draws the great rides and the smaller fairground things, from back to front around an origin at
 * their foot. Round rides share a pattern: a drum below, riders and their mounts on it, and a
 * striped cone roof last, whose front edge hides the tops of poles and walls. Riders are offered
 * just before the tub, cup or horse that covers their legs. Two rides change with the season
 * inside their own drawing, so a layout can place them without knowing which form will appear.
 */
#include "bake/levels/scenes/fair/rides.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/oblique/paths.h"
#include "bake/levels/props/props.h"
#include "bake/levels/props/seaside.h"

namespace bake::levels {
namespace {

Colour AnyCanvas(ScenePen& pen) {
    return pen.Deal({Clay, Teal, Plum, Blue, Clay, Pine});
}

/// A striped cone with a scalloped valance, its rim centred on (0, y).
void DrawConeRoof(ScenePen& pen, double radius, double y, double rise, Colour cloth) {
    constexpr int Panels = 9;
    const Point peak{0, y - rise};
    // Gives the front half of the rim, from seam 0 at the far left to seam 9 at the far right.
    // With a radius of 206, seam 3 lies at 60 degrees: 103 left of the middle and about 43 below
    // y.
    const auto rim = [&](int seam) {
        const double angle = Pi * seam / Panels;
        return Point{-radius * std::cos(angle), y + radius * 0.24 * std::sin(angle)};
    };
    pen.Put(Flag, 0, peak.y + 14, 0.7);
    // An odd number of panels gives both outer ones the cloth colour.
    for (int panel = 0; panel < Panels; ++panel) {
        const Colour colour = panel % 2 == 0 ? cloth : Cream;
        const Point from = rim(panel);
        const Point to = rim(panel + 1);
        // The bends pull the edges below a straight line, so the roof sags like canvas. A seam
        // gets the same bend from the panels on both sides, which leaves no gap between them.
        pen.Shape(Outline()
                      .MoveTo(peak)
                      .BendTo({from.x * 0.4, from.y - rise * 0.3}, from)
                      .LineTo(to)
                      .BendTo({to.x * 0.4, to.y - rise * 0.3}, peak),
                  colour, 0.8);
        // The valance hangs 12 below the rim and takes gold under cloth panels and cloth under
        // cream ones, so it never matches the panel above.
        pen.Shape(Scalloped(Polyline({from + Point{0, 12}, from, to, to + Point{0, 12}}), from + Point{0, 12}, 1, 13),
                  panel % 2 == 0 ? Gold : cloth, 0.8);
        pen.Circle(to.x, to.y, 5, Lamplight, 0.5);
    }
}

void DrawGondola(ScenePen& pen, Point pivot) {
    // The origin moves to the pivot on the rim and the gondola hangs below it, upright wherever
    // the pivot is.
    const auto placed = pen.At(pivot);
    const Colour paint = pen.Deal({Clay, Gold, Teal, Blue, Plum, Rose});
    pen.Line("M-42,16V84M42,16V84", 1);
    // Standing at 110, the rider is covered from 78 down by the tub, and the canopy is drawn over
    // the top.
    pen.Offer("gondola", {0, 110}, Upright, {.slide = 4, .sink = 6});
    pen.Shape("M-50,78H50Q50,122 26,122H-26Q-50,122 -50,78Z", paint);
    pen.Fill(Star(0, 100, 10), Cream);
    pen.Shape(Scalloped("M-50,14Q0,-28 50,14", {-50, 14}, 4, 6), paint, 0.9);
}

void DrawFerrisWheel(ScenePen& pen) {
    constexpr double Radius = 250;
    constexpr int Cars = 8;
    constexpr Point Hub{0, -400};
    const Colour steel = pen.Pick({Cream, Tint(Rose), Tint(Teal)});
    // Turns a car number into a place around the hub, with 8 to the full circle. Fractions are
    // allowed, so spokes at half steps come 22.5 degrees apart and bulbs at quarter steps 11.25.
    const auto onRim = [&](double car, double reach) {
        const double angle = 2 * Pi * car / Cars;
        return Hub + Point{std::cos(angle), std::sin(angle)} * reach;
    };
    DrawDrum(pen, 150, 16, Stone, Tint(Wood, 0.3));

    for (int spoke = 0; spoke < 2 * Cars; ++spoke) {
        pen.Rod(Polyline({Hub, onRim(spoke / 2.0, Radius)}), steel, 4, 0.7);
    }
    pen.Rod(Oval(Hub.x, Hub.y, Radius, Radius), steel, 10);
    pen.Rod(Oval(Hub.x, Hub.y, 140, 140), Clay, 7);
    for (int bulb = 0; bulb < 4 * Cars; ++bulb) {
        const Point at = onRim(bulb / 4.0, Radius);
        pen.Circle(at.x, at.y, 6, Lamplight, 0.5);
    }
    // The legs come after the rim and spokes and before the star, which covers the point where
    // they meet at the hub.
    pen.Rod("M-130,-10L0,-400 130,-10M-92,-120H92", AnyCanvas(pen), 16);
    pen.Shape(Star(Hub.x, Hub.y, 54, 8, 0.62), Gold);
    for (int car = 0; car < Cars; ++car) {
        // The half step leaves no gondola at the very bottom. The lowest two hang from about y =
        // -169 and end at -47, well clear of the drum.
        DrawGondola(pen, onRim(car + 0.5, Radius));
    }
}

void DrawCarousel(ScenePen& pen) {
    const Colour cloth = AnyCanvas(pen);
    DrawDrum(pen, 190, 24, cloth, Tint(Wood, 0.3));
    pen.Rect(-44, -230, 88, 200, Tint(Gold, 0.3), 8);
    for (const int x : {-22, 22}) {
        pen.Ellipse(x, -130, 14, 44, Sky, 0.7);
    }
    // The two far horses come before the two near ones, so the near ones overlap them.
    for (const Point mount : {Point{-140, -44}, {140, -44}, {-70, 18}, {76, 18}}) {
        pen.Rod(Svg("M{},{}V-220", mount.x, mount.y), Gold, 5, 0.7);
        // Offered after the pole and before the horse, which hides the rider's lower part.
        pen.Offer("carousel", mount + Point{8, -70}, {Pose::Sit, Pose::Wave, Pose::Loaf});
        pen.Put(RockingHorse, mount.x, mount.y - 6, 0.85, 1);
    }
    // The rim sinks by 0.24 * 206, about 49, at the front and so comes down over the pole ends at
    // -220.
    DrawConeRoof(pen, 206, -236, 130, cloth);
}

void DrawBigTop(ScenePen& pen) {
    const Colour cloth = AnyCanvas(pen);
    const Outline wall = "M-216,-170L-232,0Q0,120 232,0L216,-170Z";
    pen.Fill(wall, Cream);
    {
        const auto inside = pen.Clipped(wall);
        // Stripes start before the wall's left edge and run below its foot; the clip cuts them to
        // the tent's curve.
        for (int x = -240; x < 240; x += 60) {
            pen.Fill(Oblong(x, -180, 30, 260), cloth);
        }
    }
    pen.Line(wall, 1);
    pen.Shape("M-84,52Q-60,-60 0,-110Q60,-60 84,52Q0,66 -84,52Z", Gloom);
    pen.Offer("big top", {0, 52}, Upright, {.slide = 44, .standIn = Drum});
    for (const int side : {-1, 1}) {
        // One flap is drawn in coordinates for the right and flipped for the left, so both sides
        // stay alike.
        const auto mirrored = pen.Mirrored(side);
        pen.Shape("M0,-116Q20,-30 70,-6L62,56 100,48Q90,-70 0,-116Z", Gold, 0.9);
    }
    // Peeps out over one side of the roof, which is painted next and hides the rest.
    pen.Offer("behind canvas", {110 * pen.Side(), -214}, Upright, {.slide = 20, .sink = 16});
    DrawConeRoof(pen, 240, -176, 200, cloth);
}

void DrawHelterSkelter(ScenePen& pen) {
    const Colour cloth = AnyCanvas(pen);
    const Outline tower = "M-84,0L-50,-400H50L84,0Q0,40 -84,0Z";
    pen.Fill(tower, Cream);
    {
        const auto inside = pen.Clipped(tower);
        for (int stripe = 0; stripe < 3; ++stripe) {
            // A stripe narrows from 32 at the bottom to 18 at the top, as the tower does. Stripe 2
            // runs from 48 to 80 below and from 28 to 46 above. The ends at y = 30 lie past the
            // curved foot and rely on the clip.
            pen.Fill(Svg("M{},30L{},-400h18L{},30Z", stripe * 64 - 80, stripe * 38 - 48, stripe * 64 - 48), cloth);
        }
    }
    pen.Line(tower, 1);
    DrawDoor(pen, -20, 16, Gold);
    // Only the part of the slide in front of the tower is drawn, from left to right. The first
    // turn ends at y = -274 and the next starts at -232 on the left, as if it had passed behind.
    // The reach grows by 14 a turn because the tower widens.
    for (int turn = 0; turn < 3; ++turn) {
        const double y = -350 + turn * 118;
        const double reach = 76 + turn * 14;
        pen.Offer("slide", {0, y + 52}, Upright, {.slide = 14, .sink = 6, .degrees = 14});
        pen.Rod(Svg("M{},{}Q{},{} {},{}", -reach, y, -reach * 0.6, y + 50, reach + 8, y + 76), Gold, 30);
    }
    DrawConeRoof(pen, 76, -410, 90, cloth);
}

void DrawRink(ScenePen& pen) {
    constexpr double Radius = 350;
    const bool isFrozen = pen.setting.IsWinter();
    constexpr int Posts = 14;
    pen.Ellipse(0, 0, Radius + 16, Radius * 0.55 + 12, Cream);
    // Out of winter the same basin is a pond, and boats take the place of the skaters below.
    pen.Ellipse(0, 0, Radius, Radius * 0.55, isFrozen ? Hex(0xcfe8f2) : pen.setting.Water(), 0.8);
    pen.Line("M-220,20C-120,-150 40,120 160,-30C220,-110 0,-120 -40,60C-60,130 120,130 220,50", 0.9, White);
    for (const Point place : {Point{-70, -100}, {130, -80}, {-220, 0}, {230, 30}, {0, 20}, {-90, 130}, {110, 130}}) {
        if (isFrozen) {
            pen.Offer("ice", place, {Pose::Stand, Pose::Cheer, Pose::Belly, Pose::Pounce},
                      {.slide = 20, .standIn = pen.Deal({Sledge, Snowman, Gull, Duck})});
        } else {
            pen.Put(pen.Deal({SwanBoat, Dinghy, SwanBoat, Duck}), place.x, place.y, 0.9);
        }
    }
    for (int post = 0; post < Posts; ++post) {
        const Point foot = OnRing({}, Radius + 14, post, Posts);
        pen.Rod(Polyline({foot, foot - Point{0, 46}}), Clay, 7, 0.8);
        // Hangs from this post to the next. The last post asks for place 14 of 14, which is the
        // first again, so the ring closes.
        DrawGarland(pen, foot - Point{0, 44}, OnRing({0, -44}, Radius + 14, post + 1, Posts), 8, Garland::Bulbs);
    }
}

void DrawTeacups(ScenePen& pen) {
    DrawDrum(pen, 190, 20, AnyCanvas(pen), Tint(Rose));
    pen.Ellipse(0, -20, 140, 66, NoFill, 2, Cream);
    pen.Put(Teapot, 0, -44, 2.6);
    // The two far cups come first and the near one last, since it stands in front of them.
    for (const Point cup : {Point{-122, -14}, {122, -14}, {0, 50}}) {
        const auto placed = pen.At(cup);
        const Colour glaze = pen.Deal({Teal, Gold, Blue, Plum, Clay});
        pen.Ellipse(0, -2, 56, 15, Cream);
        pen.Rod("M44,-46C76,-52 70,-14 36,-16", glaze, 6, 0.8);
        // The dark inside goes down before the rider and the cup's front after, so the rider sits
        // in the cup.
        pen.Ellipse(0, -54, 50, 13, Shade(glaze, 0.35));
        pen.Offer("teacup", {0, -16}, Upright, {.sink = 6});
        pen.Shape("M-50,-54Q0,-32 50,-54Q48,-2 0,-2T-50,-54Z", glaze);
        pen.Fill(Heart(0, -22, 10), Cream);
    }
}

void DrawGreatFir(ScenePen& pen) {
    pen.Put(Fir, 0, -6, 2.3);
    pen.Shape(Star(0, -436, 30), Lamplight);
    for (int tier = 0; tier < 4; ++tier) {
        // Garlands widen from 44 to 116 on either side as the tier drops from -330 to -102,
        // following the tree's outline.
        const double reach = 44 + tier * 24;
        const double y = -330 + tier * 76;
        DrawGarland(pen, {-reach, y}, {reach, y + 14}, 14, Garland::Bulbs);
        for (const int side : {-1, 1}) {
            pen.Circle(reach * 0.5 * side, y + 50, 9, pen.AnyBold(), 0.7);
        }
    }
    pen.Offer("presents", {0, 10}, Seated, {.slide = 70});
    for (const int x : {-96, -46, 50, 98}) {
        // Parcels further out lie higher on the page, 14.64 at x = -96 against 22.64 at -46, so
        // the row curves around the trunk.
        pen.Put(Parcel, x, 30 - std::abs(x) * 0.16, pen.Between(0.9, 1.2));
    }
}

void DrawMaypole(ScenePen& pen) {
    // The fir stands in for the pole inside the same piece, so the plan and footprint do not
    // change with the season.
    if (pen.setting.IsWinter()) {
        DrawGreatFir(pen);
        return;
    }
    for (int ribbon = 0; ribbon < 8; ++ribbon) {
        // Ribbons fall close to the pole and then flare to a ring 124 wide on either side. The
        // foliage drawn later at -336 hides where they start, and the half step keeps them evenly
        // placed about the pole.
        pen.Rod(Outline("M0,-330").BendTo(OnRing({0, -90}, 50, ribbon + 0.5, 8), OnRing({}, 124, ribbon + 0.5, 8)),
                pen.Deal({Clay, Gold, Teal, Blue, Plum, Rose}), 5, 0.55);
    }
    pen.Rod("M0,0V-350", Cream, 12);
    DrawFoliage(pen, 0, -336, 50, 22, Leaf);
    pen.Put(Flag, 0, -350, 0.7);
    pen.Put(Planter, 0, 16);
}

} // namespace

// The footprint fits the legs, which stand at -130 and 130, and not the wheel. Code that places it
// has to allow for the rim's 250 by itself.
const Piece FerrisWheel(130, 130, DrawFerrisWheel, false);
const Piece Carousel(150, 150, DrawCarousel, false);
const Piece BigTop(165, 165, DrawBigTop, false);
const Piece HelterSkelter(76, 76, DrawHelterSkelter, false);
const Piece Rink(285, 285, DrawRink, false);
const Piece Teacups(148, 148, DrawTeacups, false);
const Piece Maypole(92, 92, DrawMaypole, false);

const Prop SwanBoat(150, 110, [](ScenePen& pen) {
    pen.Offer("swan boat", {14, -18}, Seated, {.sink = 6});
    pen.Shape("M-70,-88l-16,6 16,6Z", Gold, 0.7);
    // Hull and neck are joined in one silhouette, so no line is drawn between them.
    pen.Silhouette({"M-56,-30Q0,-24 72,-58Q76,4 30,4H-30Q-60,0 -56,-30Z",
                    Tube({{-42, -20}, {-40, -56}, {-46, -84}, {-62, -84}}, 15, 10)},
                   White);
    pen.Line("M-10,-18q30,12 56,-14", 0.6);
    pen.Circle(-58, -87, 2, Ink, 0);
});

const Prop Sledge(110, 50, [](ScenePen& pen) {
    pen.Rod("M-50,-26Q-60,-2 -36,-2H50M-24,-2v-20M30,-2v-20", Clay, 4, 0.7);
    pen.Rect(-44, -30, 92, 9, Wood, 4, 0.85);
    pen.Offer("sledge", {2, -29}, Seated, {.standIn = Parcel});
});

const Prop Booth(190, 230, [](ScenePen& pen) {
    const Colour cloth = AnyCanvas(pen);
    pen.Rect(-84, -170, 168, 120, Shade(cloth, 0.45), 0);
    pen.Glow(0, 6, 150);
    const Props prizes = pen.Deal<Props>({ToyClutter,
                                          BakeryClutter,
                                          {Duck, Duck, Fishbowl},
                                          {Cheese, Jar, Mug},
                                          {Pumpkin, FruitBowl, Teapot},
                                          {Yarn, Boots, Hatbox}});
    Shelve(pen, -80, 80, -112, prizes, 44);
    pen.Rect(-84, -112, 168, 6, Wood, 1, 0.6);
    // Stands behind the counter: the boards painted below cover everything from -52 down, and the
    // awning comes later still.
    pen.Offer("booth", {0, -26}, Upright, {.slide = 42, .sink = 8});
    pen.Rod("M-86,0V-170M86,0V-170", Cream, 7, 0.8);
    for (const int side : {-1, 1}) {
        // Set at -54, just above the counter's boards. The countertop, from -58 to -49, is drawn
        // afterwards and covers their base.
        pen.Put(pen.Pick(prizes), 56 * side, -54, 0.8);
    }
    DrawBoards(pen, {-90, -52, 90, 0}, Tint(cloth, 0.3), 22);
    pen.Line(Oblong(-90, -52, 180, 52), 1);
    pen.Rect(-96, -58, 192, 9, Cream, 4, 0.85);
    DrawShingles(pen, "M-106,-166L-70,-226H70L106,-166Z", cloth);
    DrawGarland(pen, {-104, -166}, {104, -166}, 4, Garland::Bulbs);
    pen.Offer("booth roof", {0, -226}, Perched, {.slide = 10});
});

const Prop Balloons(110, 220, [](ScenePen& pen) {
    // The strings get a pass of their own, so none crosses a balloon. The points are listed again
    // in the next loop, and the two lists have to agree.
    for (const Point balloon : {Point{0, -194}, {-32, -172}, {32, -170}, {-14, -140}, {20, -134}}) {
        pen.Line(Polyline({{0, -20}, balloon}), 0.4);
    }
    for (const Point balloon : {Point{0, -194}, {-32, -172}, {32, -170}, {-14, -140}, {20, -134}}) {
        pen.Ellipse(balloon.x, balloon.y, 21, 25, pen.Deal({Clay, Gold, Teal, Blue, Plum, Rose}), 0.8);
        pen.Ellipse(balloon.x - 7, balloon.y - 9, 4, 6, Cream, 0);
    }
    // Reaches up to -22 and hides the knot at -20 where the strings meet.
    pen.Rect(-14, -22, 28, 22, Wood, 3, 0.8);
});

const Prop SweetCart(150, 200, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Rose, Teal, Gold});
    {
        const auto placed = pen.At(0, -56);
        DrawParasol(pen, pen.AnyBold());
    }
    Shelve(pen, -60, 60, -74, {Cupcake, Cupcake, Jar, Mug}, 44);
    pen.Rect(-60, -74, 120, 54, paint, 6);
    pen.Fill(Heart(22, -47, 13), Cream);
    pen.Rod("M58,-60l22,-8M44,-20V0", Bark, 4, 0.7);
    // The wheel's centre is 24 up with a radius of 23, so it touches the ground at one end while
    // the leg at 44 carries the other.
    DrawWheel(pen, -28, -24, 23, Clay);
});

} // namespace bake::levels
