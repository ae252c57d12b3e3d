/*
 * Draws a head from back to front: neckwear, skull and ears, whiskers, things worn on the face,
 * then hats. DrawCatHead merges the look's own accessory with the costume it is given.
 * DrawBareHead joins the breed's skull and ears into one outline and paints markings, inner ears
 * and face inside it. A head turns through two separate frames, EarFrame for each ear and
 * FaceFrame for the features and most markings. In Pose::Back whatever belongs to the face is left
 * out.
 */
#include "bake/cats/accessories.h"
#include "bake/cats/cat.h"
#include "bake/cats/coats.h"
#include "bake/cats/face.h"

namespace bake {
namespace {

constexpr Colour EarPink = Hex(0xf5a3a0);

/// The right ear, and the pink inside it.
struct Ear {
    Outline outline;
    Outline inside;
};

Ear EarOf(Breed breed) {
    switch (breed) {
    case Breed::Oriental:
        return {"M35,-6C42,-22 44,-38 41,-47Q39,-50 35,-48C25,-44 15,-36 9,-27Z",
                "M32,-17Q38,-29 37,-42Q26,-37 18,-27Q27,-24 32,-17Z"};
    case Breed::Chubby:
        return {"M34,-8Q41,-22 42,-34Q42,-38 38,-38Q24,-38 12,-28Z",
                "M33,-17Q37,-25 37.5,-33Q28,-32 21,-27Q29,-24 33,-17Z"};
    case Breed::Forest:
        return {"M35,-10C38,-26 37,-37 35,-43L36,-53L29,-45C22,-41 16,-35 11,-28Z",
                "M31,-20Q33,-30 31,-38Q24,-35 18,-27L25,-27 23,-23Z"};
    default:
        return {"M35,-10C38,-26 37,-37 34,-43Q32,-46 28,-44C22,-41 16,-35 11,-28Z",
                "M31,-20Q33,-30 30.5,-38.5Q24,-35 18,-27Q26,-25 31,-20Z"};
    }
}

Outline SkullOf(Breed breed) {
    // The crown is shared and runs from (-39, 4) over the top to (39, 4). Each jaw must carry on
    // from there and end at (-39, 4), or closing the path would add a straight edge.
    const auto withJaw = [](const char* jaw) {
        return Svg("M-39,4C-39,-18 -24,-31.5 0,-31.5C24,-31.5 39,-18 39,4{}Z", jaw);
    };
    switch (breed) {
    case Breed::Oriental: return withJaw("C38,17 17,31 0,31C-17,31 -38,17 -39,4");
    case Breed::Chubby: return withJaw("C44,26 22,31 0,31C-22,31 -44,26 -39,4");
    case Breed::Longhair:
    case Breed::Forest:
        return withJaw("Q41,8 46,10Q43,13 40,13Q41,18 43,20Q38,23 33,22Q22,30 0,30"
                       "Q-22,30 -33,22Q-38,23 -43,20Q-41,18 -40,13Q-43,13 -46,10Q-41,8 -39,4");
    default: return withJaw("C41,23 22,30 0,30C-22,30 -41,23 -39,4");
    }
}

/// Turning the head brings the trailing ear round towards the middle and narrows the leading one.
Transform EarFrame(const CatLook& look, int side) {
    // Positive for the ear on the side the head turns to. At turn 1 the right ear has 1: it tips
    // by 2 degrees and narrows to 0.86, with a shift of 4.5 that holds its outer edge nearly
    // still, 35 going to 34.6. The left ear has -1 and only swings, by 7 degrees.
    const double lead = look.turn * side;
    const Transform swing = Transform::Placing({0, 0}, 1, lead < 0 ? lead * 7 : lead * 2);
    const Transform narrow{{1 - 0.14 * std::max(lead, 0.0), 0}, {0, 1}, {4.5 * std::max(lead, 0.0), 0}};
    // One drawing serves both ears: a `side` of -1 flips the right ear over to the left.
    return Transform::Placing({0, 0}, 1, 0, side) * swing * narrow;
}

void DrawTabbyMask(Pen& pen, const Fur& fur, bool showsFace) {
    for (const int x : {-10, 0, 10}) {
        // The outer two are shorter and lean 7 degrees away from the middle one, so the stripes
        // fan out down the forehead.
        DrawStripe(pen, {x, -32}, -x * 0.7, fur.marking, x == 0 ? 19 : 15, 3.4);
    }
    for (const int side : {-1, 1}) {
        // The cheek stripes begin at x = 60, well outside the cheek at 39, and rely on the clip
        // set in DrawBareHead.
        pen.Fill(Svg("M{0},-9L{1},-3 {0},-1ZM{0},3L{2},5 {0},11Z", 60 * side, 29 * side, 31 * side), fur.marking);
    }
    if (showsFace) {
        pen.Ellipse(0, 19, 17, 12, Tint(fur.base, 0.75), 0);
    }
}

void DrawHeadMarkings(Pen& pen, const CatLook& look) {
    const Fur& fur = FurOf(look.coat);
    const bool showsFace = look.pose != Pose::Back;
    // Done before the face's frame is applied, because this colours the ears, which don't move
    // with the face. It shows from behind too.
    if (fur.pattern == Pattern::Points) {
        pen.Fill("M8,-33Q30,-30 40,-12L60,-60H8ZM-8,-33Q-30,-30 -40,-12L-60,-60H-8Z", fur.marking);
    }
    const auto turned = pen.Transformed(FaceFrame(look));
    if (fur.pattern == Pattern::Tabby) {
        DrawTabbyMask(pen, fur, showsFace);
    } else if (fur.pattern == Pattern::Patches) {
        // Has to keep covering the left eye, because DrawEye picks its line colour on that
        // footing. For the eye at (-16, 2) the sum is (18/31)² + (24/35)², about 0.81, and below 1
        // is inside.
        pen.Ellipse(-34, -22, 31, 35, fur.marking, 0);
        pen.Ellipse(34, -38, 24, 24, fur.secondMarking, 0);
    } else if (fur.pattern == Pattern::Bicolour && showsFace) {
        pen.Fill("M0,-14C5,-2 8,9 22,11Q36,16 30,34L-30,34Q-36,16 -22,11C-8,9 -5,-2 0,-14Z", fur.marking);
    } else if (fur.pattern == Pattern::Points && showsFace) {
        pen.Ellipse(0, 9, 25, 18, Mix(fur.base, fur.marking, 0.3), 0);
        pen.Ellipse(0, 12, 13, 11, Mix(fur.base, fur.marking, 0.55), 0);
    } else if (fur.pattern == Pattern::Spots) {
        for (const Point spot : {Point{-9, -22}, {4, -25}, {12, -17}, {-1, -15}, {-33, -4}, {33, -4}}) {
            pen.Circle(spot.x, spot.y, 2.8, fur.marking, 0);
        }
    }
}

void DrawBareHead(Pen& pen, const CatLook& look) {
    const Ear ear = EarOf(look.breed);
    const std::vector<Outline> outlines{SkullOf(look.breed), ear.outline.Transformed(EarFrame(look, -1)),
                                        ear.outline.Transformed(EarFrame(look, 1))};
    pen.Silhouette(outlines, FurColour(look.coat));
    // Lasts to the end of the function, so the markings, inner ears and face are all held within
    // the head.
    const auto inside = pen.Clipped(Union(outlines));
    DrawHeadMarkings(pen, look);
    for (const int side : {-1, 1}) {
        const auto atEar = pen.Transformed(EarFrame(look, side));
        // The back of an ear shows a crease in place of the pink.
        if (look.pose == Pose::Back) {
            pen.Line("M31,-18Q24,-25 16,-27", 0.5);
        } else {
            pen.Shape(ear.inside, EarPink, 0.4, EarPink);
        }
    }
    if (look.pose != Pose::Back) {
        const auto turned = pen.Transformed(FaceFrame(look));
        DrawFace(pen, look);
    }
}

// Kept out of DrawBareHead and its clip, as the whiskers run from x = 34 to about 49, past the
// cheek.
void DrawWhiskers(Pen& pen, const CatLook& look) {
    for (const int side : {-1, 1}) {
        // The far cheek's whiskers move more than the near one's: at turn 1 the left set shifts by
        // 7 and the right by 2.
        const auto atCheek = pen.At(look.turn * (look.turn * side > 0 ? 2 : 7), 0, 1, 0, side);
        pen.Line("M34,9q8,-3 15,-2.5M34,15q8,0 14,3.5", 0.45);
    }
}

} // namespace

void DrawCatHead(Pen& pen, const CatLook& look, const Costume& costume) {
    const Costume accessory = AccessoryOf(look);
    // Takes the layer as a pointer to member and draws the accessory's before the costume's, so
    // the costume lies on top where both fill the same one. Empty layers are skipped, since
    // calling an empty std::function throws.
    const auto wear = [&](Costume::Layer Costume::*layer) {
        for (const Costume* worn : {&accessory, &costume}) {
            if (worn->*layer) {
                (worn->*layer)(pen);
            }
        }
    };
    wear(&Costume::collar);
    DrawBareHead(pen, look);
    DrawWhiskers(pen, look);
    if (look.pose != Pose::Back) {
        // Ends with this block, so a hat keeps to the head's frame and isn't squeezed or shifted
        // with the face.
        const auto turned = pen.Transformed(FaceFrame(look));
        wear(&Costume::face);
    }
    wear(&Costume::hat);
}

} // namespace bake
