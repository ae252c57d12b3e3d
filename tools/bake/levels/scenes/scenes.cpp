/*
 * Holds the table that ties each scene's name to its drawing function, the seasons its pictures go
 * through and its first hour. Callers read it through a span, so the order of the entries is part
 * of what they get.
 */
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

std::span<const SceneKind> SceneKinds() {
    using enum Season;
    // Static, because the returned span points into this array and would dangle if it ended with
    // the call.
    static constexpr std::array Kinds{
        SceneKind{"house", DrawHouse, {Summer, Autumn, Winter, Spring}, Hour::Night},
        SceneKind{"town", DrawTown, {Spring, Summer, Autumn, Winter}, Hour::Noon},
        SceneKind{"harbour", DrawHarbour, {Summer, Autumn, Spring, Winter}, Hour::Dawn},
        SceneKind{"camp", DrawCamp, {Summer, Autumn, Winter, Spring}, Hour::Noon},
        SceneKind{"library", DrawLibrary, {Spring, Summer, Autumn, Winter}, Hour::Night},
        SceneKind{"fair", DrawFair, {Winter, Summer, Winter, Autumn}, Hour::Night},
        SceneKind{"rooftops", DrawRooftops, {Summer, Winter, Spring, Autumn}, Hour::Sunset},
        SceneKind{"beach", DrawBeach, {Summer, Spring, Summer, Autumn}, Hour::Noon},
        SceneKind{"treehouse", DrawTreehouse, {Autumn, Spring, Summer, Winter}, Hour::Dawn},
        SceneKind{"station", DrawStation, {Spring, Winter, Autumn, Summer}, Hour::Noon},
    };
    return Kinds;
}

} // namespace bake::levels
