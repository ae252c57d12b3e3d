#pragma once

#include "bake/draw/colour.h"

#include <vector>

namespace bake::levels {

enum class Season { Spring, Summer, Autumn, Winter };
enum class Hour { Dawn, Noon, Sunset, Night };

/// When a picture is set, and the colours that follow from that.
struct Setting {
    Season season = Season::Summer;
    Hour hour = Hour::Noon;

    bool IsWinter() const { return season == Season::Winter; }
    bool IsNight() const { return hour == Hour::Night; }

    /// The sky at `height`, from 0 at the horizon to 1 overhead.
    Colour SkyAt(double height) const;
    /// A colour seen through `amount` of the air between here and the horizon.
    Colour Hazed(Colour colour, double amount) const { return Mix(colour, SkyAt(0.55), amount); }
    Colour Grass() const;
    Colour Water() const;
    /// The colours of trees in leaf, the commonest more than once.
    std::vector<Colour> Crowns() const;
};

inline constexpr Colour Snow = Hex(0xf4f6fb);
inline constexpr Colour Soil = Hex(0x94684f);
inline constexpr Colour Foam = Hex(0xd9f3ef);
inline constexpr Colour Gloom = Hex(0x6a5062);
inline constexpr Colour Copper = Mix(Clay, Wood, 0.5);
inline constexpr Colour Brick = Mix(Clay, Sand, 0.3);
inline constexpr Colour Timber = Mix(Bark, Wood, 0.3);

} // namespace bake::levels
