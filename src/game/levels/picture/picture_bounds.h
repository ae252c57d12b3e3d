#pragma once

#include "engine/world/sprite_renderer.h"

namespace lanternook {

/// The geometry that everything which moves the picture shares. It holds for the picture's scale and the camera's
/// viewport of the moment.
struct SpriteRendererExtension {
    /// The pan limits: where the picture's centre may be. On an axis that it does not fill, that is only 0.
    static Rect GetBoundsInWorldPos(const Ref<SpriteRenderer>& picture);
    /// The pan limits that it would have at another scale.
    static Rect GetBoundsAtScale(const SpriteRenderer& picture, float scale);
    static float GetMinScaleToCoverViewport(const Ref<SpriteRenderer>& picture);
    /// Moves it back within its pan limits.
    static void ClampToBounds(const Ref<SpriteRenderer>& picture);
};

} // namespace lanternook
