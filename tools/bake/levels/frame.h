#pragma once

#include "bake/draw/geometry.h"

namespace bake::levels {

/// Scenes are drawn on this page, y down, whatever size they are then painted at.
inline constexpr double PageWidth = 1600;
inline constexpr double PageHeight = 2688;
inline constexpr Box Page{0, 0, PageWidth, PageHeight};

inline constexpr double PagePerUnit = 64;
inline constexpr int PixelsPerUnit = 100;
inline constexpr double PixelsPerPage = PixelsPerUnit / PagePerUnit;

/// The width of an outline on the page.
inline constexpr double InkWidth = 2.6;

/// A place on the page in the game's world units: from the centre of the picture, y up.
constexpr Point ToWorld(Point onPage) {
    return {(onPage.x - PageWidth / 2) / PagePerUnit, (PageHeight / 2 - onPage.y) / PagePerUnit};
}

/// The part of the page between world coordinates.
constexpr Box FromWorld(double left, double bottom, double right, double top) {
    return {PageWidth / 2 + left * PagePerUnit, PageHeight / 2 - top * PagePerUnit, PageWidth / 2 + right * PagePerUnit,
            PageHeight / 2 - bottom * PagePerUnit};
}

} // namespace bake::levels
