/*
 * Sets the main camera's viewport to the part of the screen above the banner or the goal strip.
 * Level and banner events refit it at once through FitViewport, while a collapsing or expanding
 * strip slides it with a tween that also corrects the picture on each update. How far the strip
 * has collapsed is global state, because the static height function reads it without an instance.
 * That offset has to be updated before a height or a target is calculated from it.
 */
#include "game/levels/picture/camera_manager.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/picture_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/picture/picture_bounds.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/banner/banner_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<CameraManager> Types;

// In canvas units.
constexpr float StripHeight = 419;
// A collapsed strip keeps 419 - 268 = 151 canvas units.
constexpr float CollapseDistance = 268;

constexpr float SlideDuration = 0.3f;

struct State {
    float collapseOffset = 0;
};

/// Both edges are fractions of the screen's height.
void SetViewport(float bottom, float top = 1) {
    Camera::Main().viewport = {{0, bottom}, {1, top}};
}

/// Where the viewport starts above the goal strip.
float CalculateTargetCameraY() {
    const float banner = BannerManager::GetStaticBannerAreaHeight();
    // The safe area's inset must be counted once. Without a banner GetBottomObjectiveUIHeight adds
    // it, so this is 0; with one, the larger of banner and inset is taken here and the strip adds
    // nothing. For an inset of 34 pixels, no banner gives 0 + 34 and a banner of 100 gives 100 +
    // 0.
    const float below = banner == 0 ? 0 : std::max(banner, Screen::SafeArea().min.y);
    return (below + CameraManager::GetBottomObjectiveUIHeight() - CameraManager::Overlap) / Screen::Height();
}

} // namespace

float CameraManager::GetBottomObjectiveUIHeight() {
    const float unsafe = BannerManager::GetStaticBannerAreaHeight() == 0 ? Screen::SafeArea().min.y : 0;
    return (StripHeight - Global<State>().collapseOffset) * Screen::CanvasScale() + unsafe;
}

void CameraManager::OnCreate() {
    Global<State>().collapseOffset = 0;
    _subscriptions.Add<BannerShownEvent>(Bind(&CameraManager::OnBannerShown));
    _subscriptions.Add<BannerHideEvent>(Bind(&CameraManager::OnBannerHide));
    _subscriptions.Add<LevelCreatedEvent>(Bind(&CameraManager::OnLevelCreated));
    _subscriptions.Add<GoalScrollViewCollapsedEvent>(Bind(&CameraManager::OnGoalScrollViewCollapsed));
    FitViewport(std::nullopt);
}

void CameraManager::OnDestroy() {
    _subscriptions.Clear();
    _cameraRectTween.Kill();
}

void CameraManager::OnLevelCreated(const LevelCreatedEventParameters& level) {
    // A new level starts with its strip expanded. This and _hasGoalStrip must be set before
    // FitViewport, which depends on both.
    Global<State>().collapseOffset = 0;
    _picture = level.levelInfo->spriteRenderer;
    _hasGoalStrip = level.gameType == GameType::GLIMMERLY;
    if (AdManager::IsUserAvailableForBannerAd())
        FitViewport(BannerManager::GetStaticBannerAreaHeight());
    else
        FitViewport(std::nullopt);
}

void CameraManager::OnBannerShown(const BannerShownEventParameter& banner) {
    FitViewport(banner.bannerAreaRect->Size().y);
}

void CameraManager::FitViewport(std::optional<float> bannerHeight) {
    // A slide that is still running would overwrite the new viewport on its next update.
    _cameraRectTween.Kill();
    // The strip takes precedence and the banner's height is then ignored, since the target
    // calculation asks for it itself. With just a banner of 165 pixels on a screen of 2000, the
    // viewport starts at (165 - 5) / 2000 = 0.08.
    if (_hasGoalStrip)
        SetViewport(CalculateTargetCameraY());
    else if (bannerHeight)
        SetViewport((*bannerHeight - Overlap) / Screen::Height());
    else
        SetViewport(0, Screen::SafeArea().max.y / Screen::Height());
}

void CameraManager::OnGoalScrollViewCollapsed(const GoalScrollViewCollapsedEventParameters& strip) {
    if (!_hasGoalStrip)
        return;
    // Comes first, because the uncover test and the tween's target both read it.
    Global<State>().collapseOffset = strip.isCollapsed ? CollapseDistance : 0;

    Action follow;
    // Holding the picture still would bare the background if the growing viewport passed its edge,
    // so in that case it is clamped on each update instead.
    if (_picture && strip.isCollapsed && WouldCollapseUncoverPicture())
        follow = Bind([this] { SpriteRendererExtension::ClampToBounds(_picture); });
    else if (_picture)
        follow = HoldPictureStill();

    _cameraRectTween.Kill();
    // Starting from the viewport's present edge lets a strip that is toggled in the middle of a
    // slide turn round without a jump.
    _cameraRectTween = Tween::Value(Camera::Main().viewport.min.y, CalculateTargetCameraY(), SlideDuration,
                                    Unbound([](float bottom) { SetViewport(bottom); }))
                           .Ease(Ease::OutCubic)
                           .Target(this)
                           .OnUpdate(follow);
}

// Tries out the final viewport to get the pan limits that will hold there, and converts the
// strip's collapse from pixels to world units. At a canvas scale of 1, a camera size of 5 and a
// viewport 1340 pixels high, 268 pixels are 268 * 10 / 1340 = 2 units. If the highest limit is 3,
// a picture at y = 1 or above would be uncovered.
bool CameraManager::WouldCollapseUncoverPicture() const {
    Camera& camera = Camera::Main();
    const Rect expanded = camera.viewport;
    SetViewport(CalculateTargetCameraY());
    const float highest = SpriteRendererExtension::GetBoundsInWorldPos(_picture).max.y;
    const float uncovered = CollapseDistance * Screen::CanvasScale() * 2 * Camera::Size / camera.PixelRect().Height();
    // Must be restored before returning: HoldPictureStill and the tween's starting value both read
    // the current viewport.
    camera.viewport = expanded;
    return _picture->GetNode().Position().y >= highest - uncovered;
}

Action CameraManager::HoldPictureStill() {
    const Ref<Node> picture = _picture->GetNode();
    const Vec2 screenPoint = Camera::Main().WorldToScreen(picture->Position());
    // The world height in view is fixed, so a taller viewport magnifies everything, and the
    // product of scale and viewport height is what stays constant on the screen. A scale of 2 at
    // height 0.6 gives 1.2, which becomes a scale of 1.5 at height 0.8.
    const float screenScale = picture->Scale().x * Camera::Main().viewport.Height();
    return Unbound([picture, screenPoint, screenScale] {
        // The picture can be gone before the slide ends.
        if (!picture)
            return;
        picture->SetScale(screenScale / Camera::Main().viewport.Height());
        picture->SetPosition(Camera::Main().ScreenToWorld(screenPoint));
    });
}

} // namespace lanternook
