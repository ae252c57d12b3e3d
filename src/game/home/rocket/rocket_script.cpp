/*
 * Plays one rocket from its appearance to its hit. The appearing sequence turns it to the target,
 * squashes it and then starts the flight itself, so a caller makes one call and hears back twice:
 * just before the flight and at its end. The target has to be in the same space as the node's
 * position.
 */
#include "game/home/rocket/rocket_script.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/util/geometry.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/home/rocket/rocket_events.h"

namespace lanternook {
namespace {

// In seconds, for a target right where the rocket stands.
constexpr float ShortestFlight = 0.3f;
/// Across the screen's whole diagonal.
constexpr float LongestFlight = 1;

/// The rotation at which something that points up points along `direction`.
float Heading(Vec2 direction) {
    // Dividing by one degree in radians gives degrees. The 90 is there because the rocket's art
    // points up: straight up (0, 1) gives 0, and right (1, 0) gives -90.
    return std::atan2(direction.y, direction.x) / Radians(1) - 90;
}

} // namespace

void RocketScript::RocketAppearAnimation(Vec2 target, const Action& onAppeared, const Action& onHit,
                                         bool isFirstRocket) {
    Node& rocket = GetNode();
    rocket.SetRotation(_startingAngle);
    rocket.SetScale(isFirstRocket ? 1 : 0);

    Sequence appear(rocket);
    // The first rocket is at full size already and skips this, so it takes off 0.2 sooner than a
    // later one would.
    if (!isFirstRocket)
        appear.Append(rocket.ScaleTo(1, 0.2f).Ease(Ease::OutBack));
    // The heading is worked out now, not when the turn begins; it stays right because nothing
    // before the flight moves the node. The pivot has to be at the tail before the squash, or the
    // rocket would shrink towards another point.
    appear.Append(rocket.RotateTo(Heading(target - rocket.Position()), 0.25f))
        .Then(Bind(&RocketScript::StandOnTail))
        .Append(_rocketRT->ScaleYTo(0.8f, 0.2f).Ease(Ease::OutBack))
        .Then(onAppeared)
        .Then(Bind(&RocketScript::RocketFlyAnimation, target, onHit))
        .Append(_rocketRT->ScaleYTo(1, 0.1f));
}

void RocketScript::RocketFlyAnimation(Vec2 target, const Action& onHit) {
    Node& rocket = GetNode();
    const float diagonal = ZorlaUtils::Hypotenus(Screen::Width(), Screen::Height());
    // Grows with the distance: half the diagonal takes 0.3 + 0.7 * 0.5 = 0.65.
    const float duration = Lerp(ShortestFlight, LongestFlight, Distance(rocket.Position(), target) / diagonal);

    SetParticlesStatus(true);
    // The wait and a third of the shortest flight make 0.18 before the shrinking starts, so the
    // 0.1 stretch that ends the appearance is over by then and the two do not pull at the same
    // scale.
    Sequence(rocket)
        .Wait(0.08f)
        .Then([] { GlobalBus().Fire<RocketStartedFlyingEvent>(); })
        .Append(rocket.MoveTo(target, duration).Ease(Ease::Linear))
        .Join(_rocketRT->ScaleTo(0.75f, duration * 2 / 3).Delay(duration / 3))
        .Then(Bind(&RocketScript::SetParticlesStatus, false))
        .OnComplete(onHit);
}

void RocketScript::SetParticlesStatus(bool isOn) const {
    for (const Ref<Node>& particles : _particles)
        particles->SetActive(isOn);
}

void RocketScript::StandOnTail() const {
    RectTransformExtensions::SetPivot(*_rocketRT, {0.5f, 0});
}

void RocketScript::Describe(Fields& fields) {
    fields("rocketRT", _rocketRT);
    fields("particles", _particles);
    fields("startingAngle", _startingAngle);
}

const ComponentTypes<RocketScript> Types;

} // namespace lanternook
