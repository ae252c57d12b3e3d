/*
 * Draws one of four ornaments where a cat could sit. They share one body outline and differ in
 * colours, details and base, and are drawn in a frame whose ground is at y = 0, which the
 * placement then moves onto the page.
 */
#include "bake/levels/hiding/decoys.h"

namespace bake::levels {
namespace {

// Its flat bottom is at y = -12, so each ornament adds a base or shifts the body to reach the
// ground.
const char* const Skittle = "M-22,-12C-36,-20 -30,-44 -19,-54C-30,-62 -29,-76 -25,-82L-25,-102L-10,-91Q0,-94 "
                            "10,-91L25,-102L25,-82C29,-76 30,-62 19,-54C30,-44 36,-20 22,-12Z";

void DrawVase(Pen& pen) {
    pen.Rect(-27, -14, 54, 14, Blue, 4);
    pen.Shape(Skittle, Cream);
    pen.Shape(Rosette(0, -32, 9, 6), Blue, 0);
    pen.Circle(0, -32, 4, Cream, 0);
    pen.Line("M-18,-53H18M-16,-73q5,5 10,0M6,-73q5,5 10,0M-20,-95l6,6M20,-95l-6,6M-21,-38q-3,10 3,18M21,-38q3,10 -3,18",
             1, Blue);
}

void DrawTopiary(Pen& pen) {
    // Shrunk and raised so that the pot's bottom, at 11, lands at -10 + 0.92 * 11 = 0.12.
    const auto raised = pen.At(0, -10, 0.92);
    pen.Shape(Skittle, Leaf);
    pen.Line("M-16,-76q4,6 8,0q4,6 8,0M2,-64q4,6 8,0q4,6 8,0M-20,-40q4,6 8,0q4,6 8,0M2,-30q4,6 8,0q4,6 8,0", 0.7, Pine);
    pen.Shape("M-24,-14H24L19,11H-19Z", Clay);
    pen.Rect(-28, -18, 56, 10, Tint(Clay, 0.2));
}

void DrawRagDoll(Pen& pen) {
    // With no base, it is lowered by the 12 that the outline leaves free.
    const auto lowered = pen.At(0, 12);
    pen.Shape(Skittle, Teal);
    pen.Rect(-2, -42, 20, 18, Gold, 2, 0.6);
    pen.Line("M-1,-88v5m0,4v5M-18,-54h6m4,0h6m4,0h6m4,0h6M2,-45v6m10,-6v6M-5,-64l10,5m0,-5l-10,5", 0.6);
    for (const int side : {-1, 1}) {
        pen.Circle(13 * side, -73, 7, Cream, 0.7);
        // Starts 3 left of the eye's centre, so the 6-wide cross sits in the middle on both sides.
        pen.Line(Svg("M{},-76l6,6m0,-6l-6,6", 13 * side - 3), 0.6);
    }
}

void DrawStatue(Pen& pen) {
    {
        // The inner block ends this scope, so the plinth is drawn at full size.
        const auto raised = pen.At(0, -10, 0.92);
        pen.Shape(Skittle, Stone);
        pen.Line("M-16,-72h9M7,-72h9M-7,-14v-20M7,-14v-20M14,-88l-5,7 4,4", 0.7, Shade(Stone, 0.4));
    }
    pen.Rect(-27, -20, 54, 20, Shade(Stone, 0.12));
    pen.Rect(-32, -25, 64, 8, Stone);
    pen.Rect(-11, -12, 22, 7, Gold, 1, 0.5);
}

} // namespace

Drawing DrawDecoy(const Placement& placement, Dice& dice) {
    Pen pen(InkWidth * 0.9);
    // Clip first, then transform, as the clip is in page coordinates.
    const auto inside = pen.Clipped(placement.slot->clip);
    const auto placed = pen.Transformed(placement.toPage);
    dice.Deal({DrawVase, DrawTopiary, DrawRagDoll, DrawStatue})(pen);
    return pen.Marks();
}

} // namespace bake::levels
