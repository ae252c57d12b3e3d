/*
 * Works out the colours of sky, grass, water and leaves from the season and hour of a Setting. The
 * tables are indexed by the enumerators' positions, so they must change together with the enums.
 */
#include "bake/levels/setting.h"

#include <array>

namespace bake::levels {

Colour Setting::SkyAt(double height) const {
    // In the order of Hour.
    constexpr std::array Horizons{Hex(0xffe6bf), Hex(0xe6f3e2), Hex(0xffd694), Hex(0xe3a8a4)};
    constexpr std::array Zeniths{Hex(0xb9bde4), Hex(0x8fcbe0), Hex(0xdf8790), Hex(0x505b9c)};
    // The index is not checked against the tables: a new Hour needs an entry in both.
    const auto index = static_cast<std::size_t>(hour);
    return Mix(Horizons[index], Zeniths[index], height);
}

Colour Setting::Grass() const {
    // In the order of Season, with the snowy lawn last; that one is left out of the night tint.
    constexpr std::array Lawns{Hex(0xc3dc9c), Hex(0xa9cd88), Hex(0xd9cc88), Hex(0xe6ecf5)};
    return Mix(Lawns[static_cast<std::size_t>(season)], Teal, IsNight() && !IsWinter() ? 0.3 : 0);
}

Colour Setting::Water() const {
    // The warm light of sunset would turn green water grey, so it starts out bluer.
    const bool leansBlue = IsNight() || hour == Hour::Sunset;
    return Mix(IsWinter() ? Hex(0x9ccbdc) : Hex(0x7fc4c6), Hex(0x74bcf0), leansBlue ? 0.35 : 0);
}

// Callers choose from this list, so a repeat adds weight: in summer Leaf holds two of the six
// places.
std::vector<Colour> Setting::Crowns() const {
    switch (season) {
    case Season::Spring: return {Rose, Sage, Tint(Rose, 0.35), Tint(Leaf, 0.15), Leaf, Tint(Plum, 0.45)};
    case Season::Summer: return {Leaf, Pine, Sage, Leaf, Mix(Pine, Teal, 0.5), Mix(Leaf, Pine, 0.5)};
    case Season::Autumn: return {Gold, Clay, Mix(Gold, Clay, 0.5), Mix(Leaf, Gold, 0.5), Gold, Mix(Clay, Plum, 0.3)};
    default: return {Pine, Mix(Pine, Teal, 0.5), Mix(Teal, Sky, 0.5), Mix(Pine, Blue, 0.4)};
    }
}

} // namespace bake::levels
