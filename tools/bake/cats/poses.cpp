/*
 * Supplies the fixed geometry of a cat in each pose, as layers, marking places and anchor points
 * in one coordinate system where y grows downward, so a raised head has a negative y. Each pose
 * has a builder that returns a fresh Anatomy by value, and two upright poses start from a shared
 * base and add arms to it. AnatomyOf builds the whole set on its first call and then hands out
 * references into it. Layers are listed from back to front, so moving a part within its list
 * changes what covers it. Stripes, patches, bib and socks repeat coordinates of the outlines, so
 * an outline and its markings have to be moved together.
 */
#include "bake/cats/poses.h"

#include <array>

namespace bake {
namespace {

using Kind = BodyPart::Kind;

// A closed trunk, symmetric about x = 0, from shoulders at y -68 down to the ground at 0. Three
// poses share it, so a change here shifts the ground their stripes and patches were placed on.
const char* const Pear = "M-21,-68C-30,-52 -41,-30 -37,-13Q-34,0 -20,0L20,0Q34,0 37,-13C41,-30 30,-52 21,-68Z";
// Narrower than Pear and ending at y -8 rather than 0, which leaves room for the hind paws beneath
// it.
const char* const Upright = "M-21,-74C-30,-56 -38,-36 -33,-20Q-29,-8 -14,-8H14Q29,-8 33,-20C38,-36 30,-56 21,-74Z";

BodyPart Tail(std::vector<Point> spine) {
    // A tail is given by its spine alone, from root to tip, so `outlines` stays empty.
    return {.kind = Kind::Tail, .points = std::move(spine)};
}

BodyPart Pads(std::vector<Point> paws) {
    return {.kind = Kind::Pads, .points = std::move(paws)};
}

// `side` is 1 or -1 and mirrors the leg. For 1 the path starts at (19,-32), rounds the paw through
// (9,2) and goes back up along x = 0; for -1 only the signs of x change. Both inner edges lie on x
// = 0, so a pair meets in one line. There is no closing Z, because the top has to merge with the
// chest.
BodyPart Foreleg(int side) {
    return {Kind::OpenLimb, {Svg("M{0},-32L{1},-7Q{1},2 {2},2Q0,2 0,-7L0,-25", 19 * side, 18 * side, 9 * side)}};
}

// Angles turn with the outline: 0 is for a root on top of the back, positive ones lean to the
// right and negative ones to the left, up to 180 underneath. Here two stripes on the left flank
// are mirrored on the right.
std::vector<Anatomy::Stripe> FlankStripes() {
    return {{{-36, -44}, -75}, {{-40, -30}, -85}, {{36, -44}, 75}, {{40, -30}, 85}};
}

// The forelegs come after the torso and haunches so that they stand in front. Each paw is 18 wide,
// so the creases at 6 and 12 split it into three toes, and its sock sits at the middle, 9.
Anatomy Sitting() {
    return {.head = {0, -84},
            .headTilt = -4,
            .freePaw = {-12, -6},
            .underHead = {Tail({{22, -9}, {46, -13}, {57, -34}, {51, -57}}),
                          {Kind::Torso, {Pear}},
                          {Kind::Limbs, {Oval(-28, -5, 11, 6.5), Oval(28, -5, 11, 6.5)}},
                          Foreleg(1),
                          Foreleg(-1),
                          {Kind::Crease, {"M-12,1v-4M-6,1v-4M6,1v-4M12,1v-4"}}},
            .stripes = FlankStripes(),
            .patches = {{{-32, -36}, 19}, {{33, -22}, 16}},
            .bib = Oval(0, -50, 16, 24),
            .socks = {{-9, 0}, {9, 0}, {-30, -1}, {30, -1}}};
}

// Here the tail follows the torso and paws, because it wraps round the front: its spine runs from
// the rump at x 53 back to 14 along the ground. The stripe angles grow from 5 to 48 as the back
// curves down towards the rump.
Anatomy Loafing() {
    return {
        .head = {-24, -45},
        .headTilt = -3,
        .freePaw = {-40, -6},
        .underHead = {{Kind::Torso,
                       {"M-42,-40C-30,-60 20,-64 42,-52C60,-41 62,-10 48,-2Q42,0 30,0L-34,0C-54,0 -52,-26 -42,-40Z"}},
                      {Kind::Limbs, {Oval(-38, -6, 11, 7.5)}},
                      {Kind::Limbs, {Oval(-14, -6, 11, 7.5)}},
                      {Kind::Crease, {"M-42,1v-4M-36,1v-4M-17,1v-4M-11,1v-4"}},
                      Tail({{53, -17}, {48, -7}, {32, -5}, {14, -8}})},
        .stripes = {{{22, -61}, 5}, {{36, -57}, 22}, {{50, -47}, 48}},
        .patches = {{{34, -52}, 21}, {{8, -18}, 11}},
        .bib = Oval(-25, -14, 20, 14),
        .socks = {{-38, -5}, {-14, -5}}};
}

// The tail is the one part in `overHead`, since it curls round in front as far as x -16, below the
// face. No paws are drawn, so `socks` stays empty, and `bib` keeps its default too.
Anatomy Curled() {
    return {.head = {-24, -32},
            .headTilt = -15,
            .freePaw = {-40, -4},
            .underHead = {{Kind::Torso,
                           {"M-44,-20C-44,-56 -10,-68 16,-66C46,-64 60,-44 58,-24C56,-4 40,0 20,0H-20Q-44,0 -44,-20Z"}},
                          {Kind::Crease, {"M48,-40C38,-46 28,-38 30,-24"}}},
            .overHead = {Tail({{52, -22}, {43, -7}, {16, -2}, {-16, -1}})},
            .stripes = {{{14, -68}, 0}, {{30, -65}, 20}, {{45, -56}, 42}, {{56, -42}, 68}},
            .patches = {{{32, -56}, 22}, {{28, -14}, 10}}};
}

// The near legs are tubes inside the Torso part, so that they fuse with the trunk into one
// silhouette without seams, while the far pair is a separate part behind it. Each sock lies 2 or 3
// units beyond the end of its leg: the far foreleg ends at (-76,-12) and its sock is at (-79,-12).
Anatomy Stretching() {
    return {.head = {-34, -43},
            .headTilt = -9,
            .freePaw = {-66, -6},
            .underHead =
                {Tail({{46, -60}, {60, -80}, {55, -102}, {38, -108}}),
                 {Kind::FarLimbs,
                  {Tube({{30, -42}, {29, -24}, {27, -7}}, 11, 7.5), Tube({{-20, -16}, {-50, -13}, {-76, -12}}, 8, 7)}},
                 {Kind::Torso,
                  {"M-30,-36C-8,-38 6,-68 32,-71C54,-73 63,-54 57,-37C48,-24 20,-20 0,-6L-30,-6Z",
                   Tube({{43, -46}, {49, -25}, {47, -7}}, 15, 8), Tube({{-6, -13}, {-38, -7}, {-64, -6}}, 11, 7.5)}}},
            .stripes = {{{12, -63}, -35}, {{26, -72}, -12}, {{42, -73}, 14}, {{57, -60}, 55}},
            .patches = {{{40, -60}, 20}, {{6, -26}, 12}},
            .socks = {{47, -4}, {27, -4}, {-66, -6}, {-79, -12}}};
}

// The trunk is a tube too, with its spine at y -42 to -44. The stripe roots at -66 to -68 lie
// about 23 above it, matching the tube's 23, so they must follow if either number changes.
Anatomy Walking() {
    return {.head = {-35, -69},
            .headTilt = -4,
            .freePaw = {-40, -6},
            .underHead =
                {Tail({{40, -50}, {56, -66}, {54, -90}, {64, -106}}),
                 {Kind::FarLimbs,
                  {Tube({{-12, -34}, {-8, -20}, {-6, -7}}, 9, 7.5), Tube({{26, -34}, {23, -20}, {17, -7}}, 10, 7.5)}},
                 {Kind::Torso,
                  {Tube({{-18, -44}, {6, -42}, {28, -44}}, 23, 23), Tube({{-23, -38}, {-30, -21}, {-38, -8}}, 11, 7.5),
                   Tube({{35, -41}, {44, -23}, {48, -7}}, 14, 7.5)}}},
            .stripes = {{{10, -67}, 0}, {{24, -68}, 5}, {{39, -66}, 26}},
            .patches = {{{28, -60}, 20}, {{0, -24}, 12}},
            .bib = Oval(-32, -40, 15, 15),
            .socks = {{-40, -5}, {-6, -4}, {16, -4}, {48, -4}}};
}

// The one pose whose origin is not under it: it is the edge that the forepaws hold.
Anatomy Peeking() {
    // Positive y hangs below the edge. The forepaws at y 1 are in `overHead`, which puts them in
    // front of both edge and chin, and their creases lie 3 to either side of each paw's middle at
    // 22. `freePaw` is the left one of them.
    return {
        .head = {0, -30},
        .headTilt = 5,
        .freePaw = {-22, 1},
        .underHead = {Tail({{18, 50}, {42, 48}, {52, 30}, {47, 10}}),
                      {Kind::Torso, {"M-24,-16C-32,8 -36,34 -30,50Q-26,60 -14,60H14Q26,60 30,50C36,34 32,8 24,-16Z"}},
                      {Kind::Limbs, {Oval(-19, 58, 13, 7), Oval(19, 58, 13, 7)}}},
        .overHead = {{Kind::Limbs, {Oval(-22, 1, 10.5, 9), Oval(22, 1, 10.5, 9)}},
                     {Kind::Crease, {"M-25,4v5M-19,4v5M25,4v5M19,4v5"}}},
        .stripes = {{{-35, 22}, -85}, {{-36, 36}, -90}, {{35, 22}, 85}, {{36, 36}, 90}},
        .patches = {{{-28, 36}, 17}, {{30, 26}, 12}},
        .bib = Oval(0, 22, 17, 28),
        .socks = {{-22, 1}, {22, 1}, {-19, 60}, {19, 60}}};
}

// Seen from behind, the tail grows from the middle of the back at (0,-13), so it has to come after
// the torso, which would otherwise hide its root. There is no bib, as the chest is out of sight.
Anatomy FacingAway() {
    return {.head = {0, -83},
            .headTilt = 7,
            .freePaw = {-34, -4},
            .underHead = {{Kind::Limbs, {Oval(-29, -5, 11, 6), Oval(29, -5, 11, 6)}},
                          {Kind::Torso, {Pear}},
                          Tail({{0, -13}, {18, -4}, {44, -8}, {55, -28}, {48, -46}})},
            .stripes = FlankStripes(),
            .patches = {{{-18, -42}, 19}, {{26, -24}, 14}},
            .socks = {{-38, -2}, {38, -2}}};
}

// The back lies on the ground, so the stripes root near y 0 with angles from 180 to 160, and the
// bib is on the upper side of the trunk. The paws point up, which puts socks above the limb ends:
// (35,-70) for a leg that ends at (35,-68). Pads come last, to show on the raised hind soles.
Anatomy BellyUp() {
    return {
        .head = {-44, -34},
        .headTilt = -24,
        .freePaw = {6, -66},
        .underHead = {Tail({{48, -14}, {68, -9}, {82, -20}, {82, -40}}),
                      {Kind::FarLimbs,
                       {Tube({{8, -36}, {12, -54}, {6, -66}}, 9, 8), Tube({{36, -36}, {39, -54}, {35, -68}}, 11, 8.5)}},
                      {Kind::Torso, {Oval(10, -26, 48, 26), Tube({{42, -28}, {56, -44}, {60, -60}}, 15, 9)}},
                      {Kind::OpenLimb, {"M-9,-26C-12,-38 -14,-52 -6,-55C4,-57 7,-42 9,-31"}},
                      Pads({{60, -59}, {35, -67}})},
        .stripes = {{{8, 2}, 180}, {{23, 1}, 172}, {{38, -2}, 160}},
        .patches = {{{34, -6}, 19}, {{2, -2}, 12}},
        .bib = Oval(15, -38, 25, 17),
        .socks = {{60, -62}, {35, -70}, {6, -68}, {-5, -54}}};
}

// The trunk rests at about y 0 and the limbs hang below it, so `freePaw` and two socks have
// positive y. Both hanging limbs are open at the top, where they start inside the torso. The
// foreleg is in `overHead` because it falls close to the face.
Anatomy Draped() {
    return {.head = {-32, -29},
            .headTilt = -7,
            .freePaw = {-12, 25},
            .underHead = {Tail({{46, -18}, {60, -4}, {60, 24}, {68, 44}}),
                          {Kind::Torso, {"M-40,-24C-30,-44 10,-46 34,-44C56,-42 62,-14 52,-3Q46,1 30,1L-30,1Z"}},
                          {Kind::OpenLimb, {"M20,-18C20,-4 25,6 26,18C27,28 41,28 42,18C42,8 46,-2 47,-12"}}},
            .overHead = {{Kind::OpenLimb, {"M-20,-1C-21,8 -21,16 -20,23C-18,32 -5,31 -4,23C-3,12 -2,2 1,-8"}},
                         {Kind::Limbs, {Oval(-54, -3, 11, 7)}}},
            .stripes = {{{14, -46}, 0}, {{28, -46}, 6}, {{43, -43}, 28}},
            .patches = {{{34, -38}, 20}, {{8, -6}, 10}},
            .socks = {{-12, 27}, {34, 25}, {-54, -3}}};
}

// The raised arm comes before the torso, which hides its root at the shoulder, and it ends exactly
// at `freePaw`. Move the two together, along with the pad and the last sock. The stripes are those
// of FlankStripes without the one at (-36,-44), where the arm now passes. Only the right foreleg
// is down.
Anatomy Waving() {
    return {.head = {3, -84},
            .headTilt = 9,
            .freePaw = {-51, -78},
            .underHead = {Tail({{22, -9}, {48, -9}, {62, -24}, {60, -44}}),
                          {Kind::FreePaw, {Tube({{-20, -44}, {-42, -55}, {-51, -78}}, 10, 9.5)}},
                          {Kind::Torso, {Pear}},
                          {Kind::Limbs, {Oval(-26, -5, 12, 6.5), Oval(28, -5, 11, 6.5)}},
                          Foreleg(1),
                          {Kind::Crease, {"M6,1v-4M12,1v-4M-30,1v-4M-24,1v-4"}},
                          Pads({{-51, -77}})},
            .stripes = {{{-40, -30}, -85}, {{36, -44}, 75}, {{40, -30}, 85}},
            .patches = {{{-30, -24}, 17}, {{33, -38}, 16}},
            .bib = Oval(0, -46, 16, 26),
            .socks = {{9, 0}, {-28, -1}, {30, -1}, {-51, -80}}};
}

/// On its hind legs, with no forelegs yet.
Anatomy Reared() {
    // `freePaw` and `headTilt` are left at their defaults for the caller to set. The tail must
    // stay the first part, because Cheering inserts its arms by position, directly after it.
    return {.head = {0, -92},
            .underHead = {Tail({{22, -20}, {44, -16}, {58, -28}, {60, -48}}),
                          {Kind::Limbs, {Oval(-18, -6, 13, 7.5), Oval(18, -6, 13, 7.5)}},
                          {Kind::Crease, {"M-24,1v-4M-18,1v-4M24,1v-4M18,1v-4"}},
                          {Kind::Torso, {Upright}}},
            .stripes = {{{-36, -38}, -85}, {{-36, -25}, -95}, {{36, -38}, 85}, {{36, -25}, 95}},
            .patches = {{{-30, -26}, 17}, {{31, -34}, 13}},
            .bib = Oval(0, -42, 18, 27),
            .socks = {{-22, 3}, {22, 3}}};
}

Anatomy Standing() {
    Anatomy body = Reared();
    body.headTilt = -3;
    body.freePaw = {-48, -48};
    // Put at the very back, behind even the tail, so that the torso covers the shoulder end of the
    // arm.
    body.underHead.insert(body.underHead.begin(),
                          {Kind::FreePaw, {Tube({{-20, -56}, {-36, -47}, {-48, -48}}, 9, 8.5)}});
    // The other arm is bent across the belly, so it goes on top of the torso and is left open at
    // the shoulder.
    body.underHead.push_back({Kind::OpenLimb, {"M26,-66C35,-46 24,-34 13,-35C4,-37 4,-48 11,-51Q16,-55 15,-63"}});
    body.socks.insert(body.socks.end(), {{-52, -48}, {8, -43}});
    return body;
}

Anatomy Cheering() {
    Anatomy body = Reared();
    body.headTilt = 4;
    body.freePaw = {-53, -84};
    // The arms go between the tail and the hind paws, still behind the torso. They mirror each
    // other at x -53 and 53, but only the left one is a FreePaw, so only that one is drawn over a
    // held object.
    body.underHead.insert(body.underHead.begin() + 1,
                          {{Kind::FreePaw, {Tube({{-20, -52}, {-42, -62}, {-53, -84}}, 10, 9)}},
                           {Kind::Limbs, {Tube({{20, -52}, {42, -62}, {53, -84}}, 10, 9)}}});
    body.underHead.push_back(Pads({{-53, -83}, {53, -83}}));
    body.socks.insert(body.socks.end(), {{-53, -86}, {53, -86}});
    return body;
}

// The trunk slopes from the shoulders at (-16,-54) down to the hips at (26,-31), hence stripe
// angles that already start at 28. The near foreleg reaches furthest forward, and `freePaw` sits
// just beyond its end.
Anatomy Pouncing() {
    return {.head = {-30, -76},
            .headTilt = 10,
            .freePaw = {-66, -38},
            .underHead =
                {Tail({{40, -30}, {60, -36}, {68, -56}, {60, -76}}),
                 {Kind::FarLimbs,
                  {Tube({{-16, -46}, {-34, -30}, {-50, -22}}, 9, 7.5), Tube({{20, -22}, {18, -9}, {6, -7}}, 10, 7)}},
                 {Kind::Torso,
                  {Tube({{-16, -54}, {6, -42}, {26, -31}}, 21, 23), Tube({{-22, -48}, {-46, -40}, {-64, -39}}, 10, 8),
                   Tube({{34, -26}, {40, -10}, {28, -7}}, 14, 7)}}},
            .stripes = {{{14, -64}, 28}, {{27, -57}, 32}, {{41, -50}, 45}},
            .patches = {{{32, -48}, 20}, {{-4, -26}, 11}},
            .bib = Oval(-26, -42, 13, 12),
            .socks = {{-66, -39}, {-52, -21}, {3, -4}, {26, -2}}};
}

} // namespace

// The static array is built once, even if several threads make the first call together, and the
// returned reference stays valid until the program ends. Nothing checks the order: two swapped
// builders would compile and give each pose the other's body.
const Anatomy& AnatomyOf(Pose pose) {
    // In the order of Pose.
    static const std::array<Anatomy, PoseCount> bodies{Sitting(),  Loafing(),    Curled(),  Stretching(), Walking(),
                                                       Peeking(),  FacingAway(), BellyUp(), Draped(),     Waving(),
                                                       Standing(), Cheering(),   Pouncing()};
    // A value outside the array throws std::out_of_range instead of reading past its end.
    return bodies.at(static_cast<std::size_t>(pose));
}

} // namespace bake
