/*
 * Derives the pan limits from how much larger the picture is than the camera's view, and moves the
 * picture back inside them. The limits lie evenly about the world's origin and are calculated
 * afresh on each call, so a caller that changes the scale or viewport must do so before it clamps.
 */
#include "game/levels/picture/picture_bounds.h"

#include "engine/world/camera.h"

namespace lanternook {
namespace {

// For a picture of 12 by 8 in a view of 6 by 10 the reach is 3 across and 0 up and down, as the
// negative difference is raised to 0.
Rect LimitsFor(Vec2 pictureSize) {
    const Vec2 reach = Max(pictureSize - Camera::Main().View().Size(), {}) / 2;
    return {-reach, reach};
}

} // namespace

Rect SpriteRendererExtension::GetBoundsInWorldPos(const Ref<SpriteRenderer>& picture) {
    return picture ? LimitsFor(picture->Bounds().Size()) : Rect{};
}

Rect SpriteRendererExtension::GetBoundsAtScale(const SpriteRenderer& picture, float scale) {
    return LimitsFor(picture.LocalBounds().Size() * scale);
}

float SpriteRendererExtension::GetMinScaleToCoverViewport(const Ref<SpriteRenderer>& picture) {
    if (!picture || !picture->sprite)
        return 0;
    // The larger ratio covers both axes: that same picture needs max(6 / 12, 10 / 8) = 1.25. The 0
    // returned above for a missing picture or sprite places no demand on GetMinZoom.
    const Vec2 scale = Camera::Main().View().Size() / picture->LocalBounds().Size();
    return std::max(scale.x, scale.y);
}

void SpriteRendererExtension::ClampToBounds(const Ref<SpriteRenderer>& picture) {
    if (!picture)
        return;
    Node& node = picture->GetNode();
    node.SetPosition(GetBoundsInWorldPos(picture).Clamp(node.Position()));
}

} // namespace lanternook
