/*
 * Turns the last movements of a drag into a glide. ReleaseSamples reduces them to one movement per
 * reference frame, and SmoothStep multiplies that by the sensitivity, adds part of a running
 * glide's momentum and tweens to the resulting point within the boundaries. The momentum is kept
 * between calls, so quick flicks in one direction build on each other.
 */
#include "game/levels/picture/glide.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

constexpr float ReferenceFrame = 1 / 60.f;
constexpr float MomentumBlendFactor = 0.25f;
constexpr float MinDuration = 0.2f;
constexpr float MaxDuration = 1.5f;

void LogGlide(Vec2 release, const Rect& boundaries) {
    const Vec2 direction = release.Normalized();
    HalvoLog::Log(Format("DOSmoothStep called with speed: {}, direction: ({:.2f}, {:.2f}), "
                         "boundaries: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})",
                         release.Length(), direction.x, direction.y, boundaries.min.x, boundaries.min.y,
                         boundaries.Width(), boundaries.Height()),
                  "Input");
}

} // namespace

Vec2 ReleaseSamples::Average() const {
    Sample total;
    for (const Sample& sample : _samples) {
        total.delta += sample.delta;
        total.seconds += sample.seconds;
    }
    // Weighted by time, not by sample: 0.6 units in 0.05 seconds give 0.6 / 60 / 0.05 = 0.2. Slots
    // not yet filled add nothing, and with no time at all the result is zero.
    return total.seconds > 0 ? total.delta * (ReferenceFrame / total.seconds) : Vec2{};
}

BackgroundSmoothStep::Settings& BackgroundSmoothStep::Tuning() {
    return Global<Settings>();
}

void BackgroundSmoothStep::SmoothStep(Node& picture, Vec2 release, const Rect& boundaries) {
    LogGlide(release, boundaries);
    const Settings& tuning = Tuning();
    // Has to be read before Stop kills the tween. A glide that is 40% done passes on 0.6 * 0.25 =
    // 0.15 of its momentum, a finished one nothing.
    const float inherited = _smoothStepTween.IsActive() ? (1 - _smoothStepTween.Progress()) * MomentumBlendFactor : 0;
    _activeMomentum = release * tuning.sensitivity + _activeMomentum * inherited;
    Stop();

    const Vec2 target = boundaries.Clamp(picture.Position() + _activeMomentum);
    // Measured to the clamped target, so a glide cut short by the edge takes less time. By default
    // 3.5 units take 3.5 / 7 * 0.7 = 0.35 seconds, and 1 unit would take 0.1 but is raised to 0.2.
    const float duration = Distance(picture.Position(), target) / tuning.sensitivity * tuning.duration;
    _smoothStepTween = picture.MoveTo(target, std::clamp(duration, MinDuration, MaxDuration)).Ease(tuning.ease);
}

} // namespace lanternook
