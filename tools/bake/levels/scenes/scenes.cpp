#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

std::span<const SceneKind> SceneKinds() {
    static constexpr std::array Kinds{
        SceneKind{"house", DrawHouse, {Season::Summer, Hour::Night}},
        SceneKind{"town", DrawTown, {Season::Spring, Hour::Noon}},
    };
    return Kinds;
}

} // namespace bake::levels
