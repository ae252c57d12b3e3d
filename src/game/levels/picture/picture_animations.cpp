/*
 * Builds the tweens that carry the picture to a hint or through an onboarding step. Durations are
 * derived from how far the picture has to move or zoom, so short trips end sooner. Each animation
 * finishes by running its completion callback, at once if it has no motion to play, so that a
 * sequence of steps can go on.
 */
#include "game/levels/picture/picture_animations.h"

#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/levels/picture/picture_bounds.h"

namespace lanternook {
namespace {

/// A move takes its distance over `speed`, within the two durations.
struct Pace {
    float speed;
    float shortest;
    float longest;
    Ease ease;
};
constexpr Pace HintPace{15, 0, 1, Ease::Linear};
constexpr Pace IntroPace{5.25f, 0.5f, 2.85f, Ease::InOutSine};

constexpr float ZoomTutorialIntroSlightScaleMultiplier = 1.065f;
constexpr float RestAfterMove = 0.1f;

} // namespace

void BackgroundMoveAnimation::Animate() {
    const Pace& pace = _isIntroPan ? IntroPace : HintPace;
    // A hint move of 30 units would take 2 seconds and is cut to 1. An intro pan of 10.5 units
    // takes 10.5 / 5.25 = 2 seconds.
    const float duration =
        std::clamp(Distance(_picture->Position(), targetPosition) / pace.speed, pace.shortest, pace.longest);

    Sequence move(_picture);
    move.Append(_picture->MoveTo(targetPosition, duration).Ease(pace.ease));
    if (_isIntroPan) {
        // A scale of 2 leans in to 2.13. The result is raised to the least zoom first and capped
        // at the greatest afterwards.
        const float closer = std::max(_picture->Scale().x * ZoomTutorialIntroSlightScaleMultiplier,
                                      LevelBackgroundUtils::GetMinZoomRatio());
        move.Join(
            _picture->ScaleTo(std::min(closer, LevelBackgroundUtils::GetMaxZoomRatio()), duration).Ease(pace.ease));
    }
    move.Wait(RestAfterMove).Then(_onComplete);
}

void HintZoomOutAnimation::Animate() {
    if (!targetCat)
        return _onComplete();
    Node& picture = _picture->GetNode();
    // With zoom limits of 1 and 4, a scale of 3 takes (3 - 1) / 4 = 0.5 seconds. A picture already
    // below the least zoom gets 0, not a negative duration.
    const float duration = std::max(picture.Scale().x - LevelBackgroundUtils::GetMinZoomRatio(), 0.f) /
                           LevelBackgroundUtils::GetMaxZoomRatio();
    Sequence(picture)
        .Append(picture.ScaleTo(GetBackgroundScale(), duration).Ease(Ease::InSine).OnUpdate(Bind([this] {
            // The pan limits shrink with the picture, so a position that was valid at the start
            // can fall outside them on the way.
            SpriteRendererExtension::ClampToBounds(_picture);
        })))
        .Then(_onComplete);
}

float HintZoomOutAnimation::GetBackgroundScale() {
    return ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMinZoomRatio());
}

// Needs a cat; it is just the marker that may be missing.
void HintClosingAnimation::Animate() {
    if (_targetCat->hintObject)
        _targetCat->hintObject->Show();
    _onComplete();
}

} // namespace lanternook
