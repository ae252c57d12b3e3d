#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

enum class Wallpaper { Stripes, Diamonds, Sprigs, Stars, Tiles, Bricks, Boards, Glass };

/// What a room is furnished from.
struct RoomStyle {
    Colour wall;
    Wallpaper paper;
    Props clutter;
    Props furniture; ///< The first is always there, then as many of the rest as fit.
    Props hangings;
    Props onFloor;
    bool hasBunting = false;
};

inline constexpr double RoomHeight = 366;
inline constexpr double FloorDepth = 62;

void DrawWallpaper(ScenePen& pen, const Box& wall, Colour colour, Wallpaper paper);
/// A strip of floor FloorDepth deep, below `y`.
void DrawFloor(ScenePen& pen, double left, double right, double y, Colour colour, bool isTiled);

/// A furnished room with its front wall cut away, seen through `opening`. Furniture too tall for it is left out.
void DrawRoom(ScenePen& pen, const RoomStyle& style, const Outline& opening);

/// The rooms of a home: upstairs and down, under the roof, and under the ground.
const std::vector<RoomStyle>& LivingRooms();
const std::vector<RoomStyle>& Attics();
const std::vector<RoomStyle>& Cellars();

} // namespace bake::levels
