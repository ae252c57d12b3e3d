#include "game/levels/picture/picture_bounds.h"

#include "engine/core/screen.h"
#include "engine/world/camera.h"
#include "game/levels/picture/camera_manager.h"
#include "game/monetization/banner/banner_manager.h"

namespace lanternook {
namespace {

/// Half the size, in world units, of what the picture has to cover.
Vec2 VisibleCorner() {
    const Camera& camera = Camera::Main();
    const float bottom = BannerManager::GetStaticBannerAreaHeight() + CameraManager::GetBottomObjectiveUIHeight() -
                         CameraManager::Overlap;
    return camera.ScreenToWorld({Screen::Width(), bottom + camera.PixelRect().Height()});
}

Rect LimitsFor(Vec2 pictureSize) {
    const Vec2 reach = Max(pictureSize / 2 - VisibleCorner(), {});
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
    const Vec2 scale = VisibleCorner() * 2 / picture->LocalBounds().Size();
    return std::max(scale.x, scale.y);
}

void SpriteRendererExtension::ClampToBounds(const Ref<SpriteRenderer>& picture) {
    if (!picture)
        return;
    Node& node = picture->GetNode();
    node.SetPosition(GetBoundsInWorldPos(picture).Clamp(node.Position()));
}

} // namespace lanternook
