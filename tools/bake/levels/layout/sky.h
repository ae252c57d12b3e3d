#pragma once

#include "bake/levels/scene_pen.h"

namespace bake::levels {

/// The sky of the hour in wavy bands down to `horizon`, with its sun or moon, stars and clouds.
void DrawSky(ScenePen& pen, double horizon, std::optional<double> sunX = {});
/// Hills that rise to about `top`, fading into the air. They reach the foot of the page.
void DrawFarHills(ScenePen& pen, double top);
/// A hazy row of gables and spires that rise to about `top`.
void DrawFarTown(ScenePen& pen, double top, double haze);
/// A wall of trees, with places for cats among their leaves.
void DrawThicket(ScenePen& pen, const Box& area);
/// In most pictures, sends something across the top of the page, above the highest cats.
void SendSomethingOverhead(ScenePen& pen);

extern const Prop Balloon;

} // namespace bake::levels
