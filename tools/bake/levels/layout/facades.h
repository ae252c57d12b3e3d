#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

enum class Rooftop { Mansard, Gable, Stepped, Garden, Utility, Dome, Belfry };

/// A house seen from the front. `wall` runs from its eaves to its foot, and its roof stands on top of that.
void DrawFacade(ScenePen& pen, const Box& wall, Rooftop rooftop, bool hasShop = false);

/// Houses side by side with their feet at `y`, and shops along the street.
void DrawStreetFront(ScenePen& pen, double left, double right, double y, int mostStoreys);

} // namespace bake::levels
