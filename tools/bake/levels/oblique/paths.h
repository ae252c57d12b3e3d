#pragma once

#include "bake/levels/oblique/site.h"

namespace bake::levels {

/// A trodden way along a smooth curve through each list of places on the page.
void DrawPaths(ScenePen& pen, const std::vector<std::vector<Point>>& routes, double halfWidth, Colour colour);

/// Grass or snow over the whole page.
void DrawMeadow(ScenePen& pen);

/// Where the `index`th of `count` things goes on a ring round `centre`, as the ring looks at a slant.
Point OnRing(Point centre, double radius, double index, int count);

} // namespace bake::levels
