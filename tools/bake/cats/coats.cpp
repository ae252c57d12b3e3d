/*
 * Holds the colours and pattern of each coat, and the stripe and darkness test that the head and
 * body painters share. FurOf indexes the table by the enum's value, so a new coat needs its row at
 * the same position.
 */
#include "bake/cats/coats.h"

#include <array>

namespace bake {
namespace {

constexpr Colour Charcoal = Hex(0x625868);
constexpr Colour Smoke = Hex(0x6a5f6e);
constexpr Colour Orange = Hex(0xee9c50);
constexpr Colour Lime = Hex(0xd3e29a);
constexpr Colour Ice = Hex(0xa8dcf0);

// In the order of Coat.
constexpr std::array<Fur, CoatCount> Furs{{
    {.base = White, .iris = Ice},
    {Hex(0xf3a659), Pattern::Tabby, Hex(0xd4763b), NoFill, Lime},
    {Hex(0xc3c0c8), Pattern::Tabby, Hex(0x878293), NoFill, Lime},
    {White, Pattern::Patches, Orange, Smoke, Lime},
    {Charcoal, Pattern::Bicolour, White, NoFill, Gold},
    {Hex(0xf8e8cd), Pattern::Points, Hex(0x97705f), NoFill, Ice},
    {Hex(0x9ba7bd), Pattern::Bicolour, White, NoFill, Gold},
    {White, Pattern::Patches, Smoke, Smoke, Lime},
    {Hex(0xc09873), Pattern::Tabby, Hex(0x86604a), NoFill, Lime},
    {.base = Charcoal, .iris = Gold},
    {Hex(0xf6d39c), Pattern::Bicolour, White, NoFill, Lime},
    {Hex(0xe6c58c), Pattern::Spots, Hex(0x96694a), NoFill, Lime},
    {Hex(0x6f5858), Pattern::Patches, Hex(0xd98a4a), Hex(0xe9bd82), Gold},
    {Hex(0xe2864a), Pattern::Bicolour, White, NoFill, Lime},
    {.base = Hex(0x9a6f58), .iris = Gold},
    {Hex(0xd9cfdc), Pattern::Points, Hex(0x8a7c9c), NoFill, Ice},
}};

} // namespace

const Fur& FurOf(Coat coat) {
    // `at` throws for a value outside the table instead of reading past its end.
    return Furs.at(static_cast<std::size_t>(coat));
}

Colour FurColour(Coat coat) {
    return FurOf(coat).base;
}

bool IsDark(Colour colour) {
    // With channels from 0 to 1, Charcoal adds up to about 1.14 and is dark, while the Cocoa base,
    // at about 1.38, is not.
    return colour.red + colour.green + colour.blue < 1.3;
}

// The blunt end starts 5 above the root, so a root on the outline leaves no gap; callers clip the
// overhang. By default the sides bend in from y = -3 and meet in a point at y = 19.
void DrawStripe(Pen& pen, Point root, double degrees, Colour colour, double length, double halfWidth) {
    const auto placed = pen.At(root, 1, degrees);
    pen.Fill(Svg("M{0},-5V-3Q{0},{2} 0,{3}Q{1},{2} {1},-3V-5Z", -halfWidth, halfWidth, length * 0.6, length), colour);
}

} // namespace bake
