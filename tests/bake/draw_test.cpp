/*
 * Tests the drawing code by area: shapes are painted on a canvas and its coverage is compared with
 * what geometry gives.
 */
#include "bake/draw/canvas.h"
#include "bake/draw/pen.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

constexpr Box Window{-50, -50, 50, 50};

double AreaOf(const Outline& outline, const Box& window = Window) {
    Pen pen(0);
    pen.Fill(outline, Ink);
    // Two pixels to a unit make four to a square unit, hence the division by 4.
    Canvas canvas(window, 2);
    canvas.Paint(pen.Marks());
    return canvas.Coverage() / 4;
}

TEST(Outline, ReadsSvgNotation) {
    constexpr Box UpperHalf{-50, -50, 50, 0};
    // Only what lies above y = 0 is counted, so the two half circles that differ in their sweep
    // flag give all or nothing. Radii of 1 and 0.5 cannot span a chord of 40 and grow to 20 and
    // 10, half an ellipse of area 100 pi.
    const struct {
        const char* notation;
        double areaAboveOrigin;
    } cases[] = {
        {"M0,0H20V-10H0Z", 200},
        {"m0,0 20,0 0,-10z", 100},
        {"M-20,0A20,20 0 0 1 20,0Z", Pi * 200},
        {"M-20,0A20,20 0 0 0 20,0Z", 0},
        {"M-20,0a1,.5 0 0 1 40,0Z", Pi * 100},
        {"M0,0L20,0A20,20 0 1 0 0,20Z", Pi * 200},
        {"M-30,0q15,30 30,0t30,0Z", 300},
    };
    for (const auto& [notation, area] : cases) {
        EXPECT_NEAR(AreaOf(notation, UpperHalf), area, 4) << notation;
    }
    for (const char* malformed : {"M0", "M0,0X1,1", "M0,0Z5", "0,0"}) {
        EXPECT_THROW(Outline{malformed}, std::invalid_argument) << malformed;
    }
}

TEST(Union, LeavesNoHoleWhereOpposedOutlinesOverlap) {
    // The rectangles run in opposite directions and share a strip of 10 by 20. If their windings
    // cancelled there, 400 would remain instead of 600.
    EXPECT_NEAR(AreaOf(Union({"M0,0H20V20H0Z", "M10,0V20H30V0Z"})), 600, 1);
}

TEST(Canvas, ErasesOnlyWhatIsHiddenFromView) {
    Pen behind(0);
    behind.Fill(Oblong(0, 0, 40, 40), Clay);
    Pen inFront(0);
    inFront.Shadow(20, 20, 30, 30);
    const auto inside = inFront.Clipped(Oblong(0, 0, 10, 40));
    // The clip narrows this fill to 10 by 40, and the shadow must erase nothing, so 30 by 40 of
    // the clay is left.
    inFront.Fill(Oblong(0, 0, 40, 40), Teal);

    Canvas canvas(Window, 1);
    canvas.Paint(behind.Marks());
    canvas.Erase(inFront.Marks());
    EXPECT_NEAR(canvas.Coverage(), 30 * 40, 1);
}

} // namespace
} // namespace bake
