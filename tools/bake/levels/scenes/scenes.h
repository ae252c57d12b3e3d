#pragma once

#include "bake/levels/scene_pen.h"

#include <array>
#include <span>

namespace bake::levels {

/// One way of composing a picture.
struct SceneKind {
    std::string_view name;
    void (*draw)(ScenePen& pen);
    std::array<Season, 4> seasons; ///< Its pictures take these in turn.
    Hour firstHour;
};

/// In the order the player first meets them.
std::span<const SceneKind> SceneKinds();

void DrawHouse(ScenePen& pen);
void DrawTown(ScenePen& pen);
void DrawRooftops(ScenePen& pen);
void DrawLibrary(ScenePen& pen);
void DrawTreehouse(ScenePen& pen);
void DrawHarbour(ScenePen& pen);
void DrawCamp(ScenePen& pen);
void DrawFair(ScenePen& pen);
void DrawStation(ScenePen& pen);
void DrawBeach(ScenePen& pen);

} // namespace bake::levels
