#pragma once

#include "engine/world/sprite_renderer.h"
#include "game/foundation/events/subscriptions.h"

namespace lanternook {

struct BannerShownEventParameter;
struct GoalScrollViewCollapsedEventParameters;
struct LevelCreatedEventParameters;

/// Fits the camera's viewport into what the banner and the goal strip leave of the screen. While the strip slides, the
/// viewport follows it and the picture stays where the player left it.
class CameraManager final : public Component {
public:
    /// How many pixels the viewport reaches behind whatever is below it, so that no seam shows.
    static constexpr float Overlap = 5;

    /// The goal strip's height in screen pixels, as it is or is about to be.
    static float GetBottomObjectiveUIHeight();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnLevelCreated(const LevelCreatedEventParameters& level);
    void OnBannerShown(const BannerShownEventParameter& banner);
    void OnBannerHide() { FitViewport(std::nullopt); }
    void OnGoalScrollViewCollapsed(const GoalScrollViewCollapsedEventParameters& strip);

    /// At once. The goal strip makes room for a banner whether or not one shows.
    void FitViewport(std::optional<float> bannerHeight);
    bool WouldCollapseUncoverPicture() const;
    /// An action that puts the picture back to the place and size that it has on the screen now.
    Action HoldPictureStill();

    Subscriptions _subscriptions;
    Ref<SpriteRenderer> _picture;
    bool _hasGoalStrip = false;
    TweenHandle _cameraRectTween;
};

} // namespace lanternook
