/*
 * Paints the backdrop from back to front, from the sky itself to hills, a town or a thicket, and
 * can set something moving across the top. Distance is shown by haze and by order, so each layer
 * has to be drawn before whatever stands nearer. Time of day and season come from the pen's
 * setting, which decides between moon and sun, lanterns and birds, and whether snow falls. Nearly
 * everything is placed by the pen's dice, so adding or moving a roll changes what comes after it.
 */
#include "bake/levels/layout/sky.h"

#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawSunOrMoon(ScenePen& pen, double x) {
    const auto placed = pen.At(x, pen.Between(130, 230));
    // The two faint discs overlap, which makes the glow stronger within 108 than between there and
    // 140.
    for (const int radius : {140, 108}) {
        pen.Circle(0, 0, radius, Faded(Lamplight, 0.2), 0);
    }
    pen.Circle(0, 0, 76, pen.setting.IsNight() ? Hex(0xfff0c0) : Tint(Gold, 0.35));
    if (pen.setting.IsNight()) {
        // The craters' centres are at most about 44 from the middle and their radius is at most
        // 19, so they stay inside the disc of 76.
        for (const Point crater : {Point{-28, -22}, {24, 22}, {28, -32}, {-28, 34}}) {
            pen.Circle(crater.x, crater.y, pen.Between(8, 19), Hex(0xf4dea4), 0);
        }
    } else {
        pen.Circle(0, 0, 58, Tint(Gold, 0.6), 0);
    }
}

void DrawCloud(ScenePen& pen, double x, double y) {
    const auto placed = pen.At(x, y, pen.Between(0.7, 1.3), 0, pen.Side());
    pen.Fill("M-110,0a30,30 0 0 1 34,-36a46,46 0 0 1 86,-14a34,34 0 0 1 56,16a24,24 0 0 1 30,34Z",
             Tint(pen.setting.SkyAt(0.6), pen.setting.IsNight() ? 0.3 : 0.7));
}

const Prop Airship(250, 150, [](ScenePen& pen) {
    const Colour envelope = pen.Pick({Clay, Teal, Plum});
    pen.Shape("M80,-98L124,-136V-60Z", Gold);
    pen.Line("M-34,-54l8,26M34,-54l-8,26", 0.7);
    pen.Ellipse(0, -98, 112, 50, envelope);
    pen.Ellipse(0, -98, 112, 30, Cream, 0.6);
    pen.Ellipse(0, -98, 112, 11, envelope, 0.6);
    pen.Shape("M-46,-30H46L34,0H-34Z", Wood);
    for (const int x : {-22, 0, 22}) {
        pen.Circle(x, -16, 6, Lamplight, 0.6);
    }
});

const Prop Flock(190, 90, [](ScenePen& pen) {
    for (const Point bird : {Point{-62, -30}, {8, -56}, {56, 0}}) {
        pen.Put(FlyingBird, bird.x, bird.y, 1.1, 1);
    }
});

// Balloon is defined further down and is not yet initialised at this point. That is harmless
// because the lambda reads it only when the prop is drawn.
const Prop SmallBalloon(120, 190, [](ScenePen& pen) { pen.Put(Balloon, 0, 0, 0.56); });

} // namespace

void DrawSky(ScenePen& pen, double horizon, std::optional<double> sunX) {
    constexpr int Bands = 12;
    for (int band = 0; band < Bands; ++band) {
        // The wavy top of each band lies about 30 above its nominal height, while the band before
        // it is filled right down to that height, so the waves leave no gaps. The last band runs
        // to the foot of the page.
        pen.Fill(Svg("M0,{}q100,-26 200,0t200,0t200,0t200,0t200,0t200,0t200,0t200,0V{}H0Z", band * horizon / Bands - 30,
                     band + 1 < Bands ? (band + 1) * horizon / Bands : PageHeight),
                 pen.setting.SkyAt(1 - band / (Bands - 1.0)));
    }
    if (pen.setting.IsNight()) {
        for (int star = 0; star < 110; ++star) {
            pen.Fill(Star(pen.Between(0, PageWidth), pen.Between(0, horizon * 0.85), pen.Between(3, 9), 4, 0.38),
                     Lamplight);
        }
    }
    // The roll is made even when `sunX` is given, since the argument of value_or is evaluated
    // either way. Later rolls therefore do not depend on it.
    DrawSunOrMoon(pen, sunX.value_or(pen.Between(180, PageWidth - 180)));
    for (int cloud = 0; cloud < 9; ++cloud) {
        // The remainder wraps long steps of 610 around the page, which scatters the clouds
        // sideways while each one is a little lower than the last.
        DrawCloud(pen, std::fmod(cloud * 610 + pen.Between(0, 200), PageWidth), 90 + cloud * horizon / 11);
    }
    pen.CatchLight();
    for (int speck = 0; speck < 10; ++speck) {
        // Each speck keeps to the middle four fifths of its own tenth of the page, so they are
        // spread out without looking regular.
        const double x = (speck + pen.Between(0.1, 0.9)) * PageWidth / 10;
        const double y = pen.Between(40, horizon * 0.7);
        if (pen.setting.IsNight()) {
            DrawPaperLantern(pen, x, y, Gold, pen.Between(0.65, 1.1));
        } else {
            pen.Line(Svg("M{},{}q9,-9 16,2q7,-11 16,-2", x, y), 0.8, Shade(pen.setting.SkyAt(0.8), 0.4));
        }
    }
    if (pen.setting.IsWinter()) {
        for (int flake = 0; flake < 160; ++flake) {
            pen.Circle(pen.Between(0, PageWidth), pen.Between(0, horizon), pen.Between(2.5, 6), Snow, 0);
        }
    }
}

void DrawFarHills(ScenePen& pen, double top) {
    for (int range = 0; range < 3; ++range) {
        std::vector<Point> knots;
        // The knots begin and end beyond the page, by at least 150 on the left and 50 on the right
        // even after the jitter, so the ends of a ridge are out of sight.
        for (double x = -200; x < PageWidth + 400; x += 300) {
            knots.emplace_back(x + pen.Between(-50, 50), top + range * 80 + pen.Between(0, 110));
        }
        const std::vector<Point> ridge = Spline(knots);
        // By day the three ranges get 0.6, 0.43 and 0.26, from the farthest to the nearest, and
        // each starts 80 lower than the one behind it.
        const double haze = (pen.setting.IsNight() ? 0.72 : 0.6) - range * 0.17;
        pen.Fill(Polyline(ridge).LineTo({PageWidth, PageHeight}).LineTo({0, PageHeight}).Close(),
                 pen.setting.Hazed(Shade(pen.setting.IsNight() ? Blue : pen.setting.Grass(), 0.12), haze));
        for (const Point foot : ridge) {
            if (pen.Chance(0.5)) {
                // The foot is 22 below the ridge and the tree is 46 tall, so it is rooted in the
                // hill and rises 24 above it.
                pen.Fill(Svg("M{},{}l15,-{} 15,{}Z", foot.x, foot.y + 22, 46, 46),
                         pen.setting.Hazed(Pine, haze + 0.08));
            }
        }
    }
}

void DrawFarTown(ScenePen& pen, double top, double haze) {
    for (double x = pen.Between(-60, 0); x < PageWidth;) {
        const double width = pen.Between(70, 120);
        const bool isSpire = pen.Chance(0.15);
        const double eaves = top + (isSpire ? 10 : pen.Between(50, 140));
        const Colour wall = pen.setting.Hazed(pen.Pick({Plum, Blue, Clay, Mix(Plum, Blue, 0.5)}), haze);
        // One wider than the step to the next house, which covers the seam between neighbours.
        pen.Fill(Oblong(x, eaves, width + 1, 520), wall);
        pen.Fill(Polygon({{x - 6, eaves + 1},
                          {x + width / 2, eaves - width * (isSpire ? 1.2 : 0.5)},
                          {x + width + 6, eaves + 1}}),
                 Shade(wall, 0.12));
        for (int floor = 0; floor < 7; ++floor) {
            for (const double across : {0.28, 0.72}) {
                pen.Rect(x + width * across - 8, eaves + 18 + floor * 52, 16, 24,
                         pen.AnyPane() == Lamplight && pen.Chance(0.6) ? Lamplight : Shade(wall, 0.16), 4, 0);
            }
        }
        x += width;
    }
}

void DrawThicket(ScenePen& pen, const Box& area) {
    // Starts 70 below the top, so that the upper edge of the thicket is formed by the foliage and
    // not by a straight line.
    pen.Fill(Oblong(area.left, area.top + 70, area.Width(), area.Height() - 70), Shade(Pine, 0.4));
    int row = 0;
    for (double y = area.top + 50; y < area.bottom; y += 84, ++row) {
        // Every other row is shifted by 62, half the distance between clumps, so that the clumps
        // cover the gaps in the row above.
        for (double x = area.left + row % 2 * 62; x < area.right + 40; x += 124) {
            // The place comes before the clump of its own row, which then hides its lower part.
            // The top row offers none.
            if (row > 0 && pen.Chance(0.4)) {
                pen.Offer("thicket", {x, y - 34}, Upright, {.slide = 40, .sink = 24});
            }
            DrawFoliage(pen, x + pen.Between(-10, 10), y + pen.Between(-8, 8), pen.Between(72, 88), pen.Between(54, 64),
                        pen.Deal(pen.setting.Crowns()));
        }
    }
}

void SendSomethingOverhead(ScenePen& pen) {
    constexpr double Height = 232;
    constexpr double OffPage = 192;
    const bool goesLeft = pen.Chance(0.5);
    // Taking this from the page width gives the opposite end in both directions: -192 leads to 192
    // beyond the right edge, and the reverse. The widest traveller is 250 across, so it starts and
    // ends out of sight.
    const double from = goesLeft ? PageWidth + OffPage : -OffPage;
    switch (pen.Roll(0, 3)) {
    case 0: pen.Animate("Airship", Airship, {from, Height}, PageWidth - from, 50, MovingPart::Loop::Restart); break;
    case 1: pen.Animate("Birds", Flock, {from, Height}, PageWidth - from, 22, MovingPart::Loop::Restart); break;
    case 2:
        pen.Animate("Balloon", SmallBalloon, {pen.Between(200, 500), Height}, 1312, 36, MovingPart::Loop::Yoyo);
        break;
    // One roll in four lands here and sends nothing.
    default: break;
    }
}

const Prop Balloon(220, 330, [](ScenePen& pen) {
    const Outline envelope = "M-30,-114C-150,-196 -110,-330 0,-330C110,-330 150,-196 30,-114Z";
    pen.Line("M-28,-114L-40,-44M28,-114L40,-44", 0.7);
    pen.Fill(envelope, pen.Pick({Clay, Blue, Plum, Pine}));
    {
        const auto inside = pen.Clipped(envelope);
        pen.Ellipse(0, -220, 82, 114, Cream, 0.6);
        pen.Ellipse(0, -220, 52, 114, pen.Pick({Gold, Rose}), 0.6);
        pen.Ellipse(0, -220, 19, 114, Cream, 0.6);
        pen.Rod("M-110,-200Q0,-164 110,-200", Teal, 14, 0.6);
    }
    // The outline waits until the clip is over, so that its full width shows and it covers the
    // ends of the stripes.
    pen.Line(envelope, 1.1);
    pen.Rect(-34, -122, 68, 13, Teal, 5);
    // Comes before the basket, whose front then hides the lower part of whoever rides in it.
    pen.Offer("balloon", {0, -10}, Upright, {.sink = 8});
    pen.Shape("M-44,-44H44L37,0H-37Z", Wood);
    pen.Line("M-40,-28h80M-38,-14h76M-20,-42V0M0,-42V0M20,-42V0", 0.45);
    pen.Rect(-48, -49, 96, 10, Tint(Wood, 0.3), 5, 0.85);
});

} // namespace bake::levels
