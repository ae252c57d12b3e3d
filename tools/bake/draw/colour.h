/*
 * Defines colours as four floats, the arithmetic that derives one from another, and the palette
 * that drawings pick from. Hex makes opaque colours, Mix blends them, and Shade and Tint are Mix
 * with a fixed target. It is all constexpr, so derived colours can be constants too.
 */
#pragma once

#include <cstdint>

namespace bake {

/// A colour with channels from 0 to 1. The alpha is not premultiplied.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// Takes 0xRRGGBB: for 0x4b3236 the red is 0x4b = 75, stored as 75 / 255, about 0.29.
constexpr Colour Hex(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

// The result keeps the alpha of `from`, and that of `to` is ignored. `amount` is not clamped: 0
// gives `from` and 1 gives the channels of `to`.
constexpr Colour Mix(Colour from, Colour to, double amount) {
    const auto blend = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue), from.alpha};
}

// Multiplies the alpha instead of setting it, so fading by 0.5 twice leaves a quarter.
constexpr Colour Faded(Colour colour, double opacity) {
    colour.alpha *= static_cast<float>(opacity);
    return colour;
}

// The storybook palette. There is no black: Ink draws every line.
inline constexpr Colour NoFill{};
inline constexpr Colour Ink = Hex(0x4b3236);
inline constexpr Colour White = Hex(0xfffcf4);
inline constexpr Colour Cream = Hex(0xfff7e6);
inline constexpr Colour Sand = Hex(0xf3dfb8);
inline constexpr Colour Wood = Hex(0xdda66c);
inline constexpr Colour Bark = Hex(0xa86d4b);
inline constexpr Colour Clay = Hex(0xe07a5f);
inline constexpr Colour Rose = Hex(0xf4b3a8);
inline constexpr Colour Gold = Hex(0xf4c45a);
inline constexpr Colour Sage = Hex(0xb1cb92);
inline constexpr Colour Leaf = Hex(0x7aa86c);
inline constexpr Colour Pine = Hex(0x4f8468);
inline constexpr Colour Teal = Hex(0x62aaa6);
inline constexpr Colour Sky = Hex(0xc4e4e2);
inline constexpr Colour Blue = Hex(0x7f9cc6);
inline constexpr Colour Plum = Hex(0xa079a0);
inline constexpr Colour Stone = Hex(0xcdc2ba);
inline constexpr Colour Slate = Hex(0x6e6476);
inline constexpr Colour Flame = Hex(0xf39a4a);
inline constexpr Colour Lamplight = Hex(0xffe7a3);
inline constexpr Colour Umbra = Hex(0x5a3558);

/// The colour in shadow. Shadows lean towards plum, never towards grey.
constexpr Colour Shade(Colour colour, double amount = 0.2) {
    // By default White's red goes from 255 a fifth of the way to Umbra's 90, which is 222.
    return Mix(colour, Umbra, amount);
}

/// The colour in light.
constexpr Colour Tint(Colour colour, double amount = 0.4) {
    return Mix(colour, Hex(0xfffaee), amount);
}

} // namespace bake
