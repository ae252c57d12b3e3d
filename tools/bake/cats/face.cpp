/*
 * Draws the features of a face as seen from the front, leaving it to the caller to apply FaceFrame
 * for a turned head. DrawFace settles which expression is shown and hands it to DrawEye and
 * DrawMuzzle, which therefore go by their `face` argument and not by the look's. Lines switch
 * between ink and cream to stay visible on the fur beneath them.
 */
#include "bake/cats/face.h"

#include "bake/cats/coats.h"

namespace bake {
namespace {

constexpr Colour Blush = Faded(Hex(0xf58f94), 0.45);
constexpr Colour NosePink = Hex(0xe8838a);
constexpr Colour Tongue = Hex(0xe8737a);
constexpr Colour Tear = Hex(0xa8dcf0);
constexpr double EyeOffset = 16;

void DrawPupil(Pen& pen, double x, double radiusX, double radiusY) {
    pen.Ellipse(x, 0, radiusX, radiusY, Ink, 0);
    pen.Circle(x - radiusX * 0.32, -radiusY * 0.4, radiusX * 0.42, White, 0);
    pen.Circle(x + radiusX * 0.38, radiusY * 0.42, radiusX * 0.18, White, 0);
}

void DrawOpenEye(Pen& pen, const CatLook& look, double pupilSize) {
    pen.Circle(0, 0, 7.8, FurOf(look.coat).iris, 0.55);
    // Only the pupil shrinks with `pupilSize`. At full size and full turn it reaches 1.6 + 5 =
    // 6.6, still inside the iris of 7.8.
    DrawPupil(pen, look.turn * 1.6, 5 * pupilSize, 6 * pupilSize);
}

void DrawSadEye(Pen& pen, int side, Colour line) {
    DrawPupil(pen, 0, 7.5, 8.5);
    // Multiplying by `side` mirrors the brow so that its raised end is towards the nose on both
    // eyes.
    pen.Rod(Svg("M{},-16Q{},-11 {},-11", -7 * side, -2 * side, 7 * side), line, 1.8, 0);
    pen.Shape("M-7,6Q0,11 7,6Q0,7.5 -7,6Z", Tear, 0.4, Tear);
}

void DrawEye(Pen& pen, const CatLook& look, Face face, int side) {
    const Fur& fur = FurOf(look.coat);
    // The marking patch on the head lies under the left eye only. A Cow coat so gets a cream line
    // on the left, over Smoke, and an ink one on the right, over White.
    const bool isOnPatch = fur.pattern == Pattern::Patches && side < 0;
    const bool isOnDarkFur = IsDark(isOnPatch ? fur.marking : fur.base);
    const Colour line = isOnDarkFur ? Cream : Ink;
    const auto atEye = pen.At(EyeOffset * side, 2);
    switch (face) {
    case Face::Happy: pen.Rod("M-6,2Q0,-7 6,2", line, 2.8, 0); break;
    case Face::Asleep: pen.Rod("M-6.5,0Q0,7 6.5,0", line, 2.6, 0); break;
    case Face::Wide: DrawOpenEye(pen, look, 1); break;
    case Face::Startled: DrawOpenEye(pen, look, 0.68); break;
    case Face::Sad: DrawSadEye(pen, side, line); break;
    case Face::Smug:
        pen.Shape("M-7,-3h14a7,7 0 0 1 -14,0Z", fur.iris, 0.6);
        // The half pupil is 8 wide and starts at -6 or -2, which keeps it within the eye's -7 to 7
        // whichever way the cat looks.
        pen.Fill(Svg("M{},-3h8a4,5.4 0 0 1 -8,0Z", look.turn < 0 ? -6 : -2), Ink);
        break;
    // Calm, Blep and the open eye of a wink come here. On dark fur a bare pupil would be lost, so
    // it gets an iris around it.
    default: isOnDarkFur ? DrawOpenEye(pen, look, 1) : DrawPupil(pen, 0, 5, 6);
    }
}

void DrawMuzzle(Pen& pen, const CatLook& look, Face face) {
    const Fur& fur = FurOf(look.coat);
    // A two-coloured coat has a pale muzzle even where its base is dark, so ink still shows there.
    const Colour line = IsDark(fur.base) && fur.pattern != Pattern::Bicolour ? Cream : Ink;
    // The muzzle stands out from the face, so it swings further than the eyes do.
    const auto ahead = pen.At(look.turn * 2.5, 0);
    // Tongues are drawn before the mouth so that its line covers their upper edge.
    if (face == Face::Happy) {
        pen.Shape("M-5.5,16Q0,29 5.5,16L0,13Z", Tongue, 0.5);
    }
    if (face == Face::Blep) {
        pen.Shape("M-3.5,16v4a3.5,3.5 0 0 0 7,0v-4L0,14Z", Tongue, 0.4);
    }
    if (face == Face::Startled) {
        pen.Ellipse(0, 19, 3, 3.6, Tongue, 0.5, line);
        pen.Rod("M0,11v4", line, 1.8, 0);
    } else {
        pen.Rod(face == Face::Sad ? "M0,11v4M-6,20Q0,12 6,20" : "M-8,14Q-4,20 0,12.5Q4,20 8,14", line, 1.8, 0);
    }
    pen.Shape("M-3.6,8Q0,7 3.6,8Q2,11.5 0,12Q-2,11.5 -3.6,8Z", NosePink, 0.4,
              fur.pattern == Pattern::Points ? Ink : NosePink);
    if (face == Face::Sad) {
        pen.Shape("M23,13q-6,8 -1,10.5q7,0 1,-10.5Z", Tear, 0.4);
    }
}

} // namespace

Transform FaceFrame(const CatLook& look) {
    // Narrows the face by a tenth at full turn and shifts it the way the head looks: at turn 1 the
    // eyes at -16 and 16 move to -4.9 and 23.9.
    return {{1 - 0.1 * std::abs(look.turn), 0}, {0, 1}, {9.5 * look.turn, 0}};
}

void DrawFace(Pen& pen, const CatLook& look) {
    // A curled-up cat sleeps whatever face its look asks for.
    const Face face = look.pose == Pose::Curl ? Face::Asleep : look.face;
    for (const int side : {-1, 1}) {
        pen.Ellipse(25 * side, 13.5, 6.5, 4, Blush, 0);
        // A wink closes the right eye with the happy curve; the left keeps Wink and gets the
        // default eye.
        DrawEye(pen, look, face == Face::Wink && side > 0 ? Face::Happy : face, side);
    }
    DrawMuzzle(pen, look, face);
}

} // namespace bake
