#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

std::span<const SceneKind> SceneKinds() {
    static constexpr std::array Kinds{
        SceneKind{"house", DrawHouse, {Season::Summer, Hour::Night}},
        SceneKind{"town", DrawTown, {Season::Spring, Hour::Noon}},
SceneKind{"treehouse", DrawTreehouse, {Season::Autumn, Hour::Dawn}},
SceneKind{"rooftops", DrawRooftops, {Season::Summer, Hour::Sunset}},
SceneKind{"library", DrawLibrary, {Season::Spring, Hour::Night}},
    };
    return Kinds;
}

} // namespace bake::levels
