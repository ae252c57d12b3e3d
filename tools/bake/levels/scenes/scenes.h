#pragma once

#include "bake/levels/scene_pen.h"

#include <span>

namespace bake::levels {

/// One way of composing a picture.
struct SceneKind {
    std::string_view name;
    void (*draw)(ScenePen& pen);
    Setting firstSetting; ///< When the first picture of the kind is set.
};

/// In the order the player first meets them.
std::span<const SceneKind> SceneKinds();

void DrawHouse(ScenePen& pen);
void DrawTown(ScenePen& pen);
void DrawRooftops(ScenePen& pen);
void DrawLibrary(ScenePen& pen);
void DrawTreehouse(ScenePen& pen);

} // namespace bake::levels
