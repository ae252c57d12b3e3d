#pragma once

#include "bake/draw/pen.h"

#include <functional>

namespace bake {

enum class Pose { Sit, Loaf, Curl, Stretch, Walk, Peek, Back, Belly, Drape, Wave, Stand, Cheer, Pounce };
enum class Coat {
    Snow,
    Ginger,
    Silver,
    Calico,
    Tuxedo,
    Points,
    Blue,
    Cow,
    Mocha,
    Soot,
    Biscuit,
    Spotted,
    Tortie,
    Marmalade,
    Cocoa,
    Lilac
};
/// The shape of the ears, cheeks and tail.
enum class Breed { Shorthair, Longhair, Oriental, Chubby, Forest };
enum class Face { Calm, Happy, Wide, Asleep, Wink, Smug, Blep, Startled, Sad };
enum class Accessory { None, Bell, Bow, Scarf, Flower, Glasses, Beanie, Bandana, Ribbon, PartyHat };

inline constexpr int PoseCount = 13;
inline constexpr int CoatCount = 16;
inline constexpr int BreedCount = 5;
inline constexpr int FaceCount = 9;
inline constexpr int AccessoryCount = 10;

/// Everything that tells one cat from another.
struct CatLook {
    Pose pose = Pose::Sit;
    Coat coat = Coat::Ginger;
    Breed breed = Breed::Shorthair;
    Face face = Face::Calm;
    Accessory accessory = Accessory::None;
    Colour accent = Clay; ///< The accessory's colour.
    double turn = 0;      ///< Where the head looks: -1 is three-quarters left, 1 three-quarters right.
    double tilt = 0;      ///< Degrees clockwise, on top of the pose's own tilt of the head.
};

/// What a cat wears and holds, each layer drawn at its own depth. Any may be left empty.
///
/// In the body's frame the origin is the point the cat rests on. Sitting or standing, its neck is near (0, -58) and
/// its hips span x from -38 to 38. In the head's frame the origin is between the eyes, the cheeks are at x = -39 and
/// 39, the crown at y = -32, the ear tips near (-32, -45) and (32, -45), and the chin at y = 30.
struct Costume {
    using Layer = std::function<void(Pen&)>;

    Layer behind;   ///< Body frame, behind everything: a cape, wings.
    Layer clothes;  ///< Body frame, cut to the torso and under the forelegs: paint freely past the edges.
    Layer overBody; ///< Body frame, over the legs and under the head: an apron, a strap.
    Layer collar;   ///< Head frame, under the head: a ruff, a hood.
    Layer face;     ///< Head frame, moved with the eyes when the head turns: a monocle, a moustache.
    Layer hat;      ///< Head frame, over the head.
    Layer held;     ///< Origin at the free paw, under that paw: a wand, a lantern.
    Layer inFront;  ///< Body frame, over everything.
};

/// Draws a cat resting on the origin. Sitting, it is about 112 wide and 136 tall; at that size a pen of width 2.5
/// suits it, and drawn large, one of about 1.8 times the scale.
void DrawCat(Pen& pen, const CatLook& look, const Costume& costume = {});

/// Draws only the head and what is worn on it, in the head's frame.
void DrawCatHead(Pen& pen, const CatLook& look, const Costume& costume = {});

/// Draws what shows of a cat in Pose::Peek that hangs on to an edge running through the origin.
void DrawCatOverEdge(Pen& pen, const CatLook& look);

/// Takes the head's frame to the body's.
Transform HeadFrame(const CatLook& look);

/// The main colour of a coat.
Colour FurColour(Coat coat);

} // namespace bake
