/*
 * Flies a copy of a found cat's sprite from the picture to a target node along a curve. The entry
 * method lays the copy over the cat and builds one sequence that lifts it, moves it, destroys it
 * and then runs the landing callback. `Cover` has to come before the sequence is built, because it
 * sets `_start`, from which the flight's duration and the curve's heights are worked out.
 */
#include "game/level_ui/goal_strip/goal_flight.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace lanternook {
namespace {

const ComponentTypes<GlimmerlyTopGoalAnimationObject> Types;

constexpr Vec2 GoalSize{190, 190};
constexpr float LiftScale = 1.15f;
constexpr float LiftDuration = 0.12f;
constexpr float GlowFadeInDuration = 0.2f;
constexpr float GlowFadeOutDuration = 0.25f;

// A cubic Bézier curve: it starts at `p0` for t = 0 and ends at `p3` for t = 1, while `p1` and
// `p2` only pull it towards themselves.
Vec2 Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

void GlimmerlyTopGoalAnimationObject::InitializeAnimationObject(const Sprite& sprite, Node& target,
                                                                const SpriteRenderer& cat, float targetRotation,
                                                                const Action& onLanded) {
    _goalImage->sprite = sprite;
    _goalGlowImage->SetAlpha(0);
    _target = target;
    Cover(cat);

    Node& item = GetNode();
    const float duration = ForHeight(_moveDuration);
    _collectSequence =
        Sequence(item)
            .Append(_goalGlowImage->FadeTo(1, GlowFadeInDuration).Ease(Ease::OutSine))
            .Join(item.ScaleTo(LiftScale, LiftDuration).Ease(Ease::InOutSine))
            .Append(Tween::Value(0, 1, duration, Bind(&GlimmerlyTopGoalAnimationObject::Fly)).Ease(_moveCurve))
            .Join(item.RotateTo(targetRotation, duration).Ease(Ease::OutSine))
            .Join(_goalGlowImage->FadeTo(0, std::min(GlowFadeOutDuration, duration)).Ease(Ease::InSine))
            .Join(item.SizeTo(GoalSize, duration).Ease(Ease::InSine))
            .Join(item.ScaleTo(1, duration).Ease(Ease::InSine))
            .Then(Bind([this] { GetNode().Destroy(); }))
            .Then(onLanded);
}

// The sequence is killed before the node goes. `OnDisable` completes a sequence that is still
// live, and that would run the landing callback.
void GlimmerlyTopGoalAnimationObject::Abandon() {
    _collectSequence.Kill();
    GetNode().Destroy();
}

void GlimmerlyTopGoalAnimationObject::Cover(const SpriteRenderer& cat) {
    const Rect onScreen = Camera::Main().ToScreen().Bounds(cat.Bounds());
    Node& item = GetNode();
    // The bounds are in screen pixels, but a size delta counts in the parent's units, so the size
    // is converted and the position is not.
    item.SetSizeDelta(item.Parent()->FromWorld().Bounds(onScreen).Size());
    _start = onScreen.Center();
    item.SetPosition(_start);
}

// For example, with `_moveDistance` (200, 1000), a start at y = 600 is halfway, so a range of
// (0.4, 0.8) yields 0.6.
float GlimmerlyTopGoalAnimationObject::ForHeight(Range range) const {
    return Lerp(range.x, range.y, InverseLerp(_moveDistance.x, _moveDistance.y, _start.y));
}

void GlimmerlyTopGoalAnimationObject::Fly(float progress) {
    // Without a target the item stops where it is, but the sequence runs on, so the landing is
    // still reported.
    if (!_target)
        return;
    // The end is read anew on each step because the row may be scrolling. A cell beyond the
    // screen's side is approached at the edge: a target x of -80 becomes 0.
    const Vec2 end{std::clamp(_target->Position().x, 0.f, Screen::Width()), _target->Position().y};
    const Vec2 rise = _start + Vec2{0, ForHeight(_moveUpStrength)};
    const Vec2 drop = end + Vec2{0, ForHeight(_targetUpStrength)};
    GetNode().SetPosition(Cubic(_start, rise, drop, end, progress));
}

void GlimmerlyTopGoalAnimationObject::Describe(Fields& fields) {
    fields("goalImage", _goalImage);
    fields("goalGlowImage", _goalGlowImage);
    fields("moveDistance", _moveDistance);
    fields("moveDuration", _moveDuration);
    fields("moveUpStrength", _moveUpStrength);
    fields("targetUpStrength", _targetUpStrength);
    fields("moveCurve", _moveCurve);
}

} // namespace lanternook
