#include "engine/ui/scroll_view.h"

#include "engine/input/pointer_router.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"

namespace lanternook {
namespace {

const ComponentTypes<ScrollView> Types;

/// How fast a glide loses speed: it travels its speed over this.
constexpr float Friction = 2.5f;
constexpr float SlowestGlide = 10;
/// The time constant over which a dragging finger's speed is averaged.
constexpr float SpeedMemory = 0.05f;
constexpr float WheelStep = 240;
constexpr float WheelSmoothing = 0.06f;
/// How much of a pull the content follows just past its end.
constexpr float Stretchiness = 0.55f;
/// Content this near to where it belongs is put there.
constexpr float CloseEnough = 0.1f;

/// What is left of something after it has decayed for a while.
float Remains(float seconds, float timeConstant) {
    return timeConstant > 0 ? std::exp(-seconds / timeConstant) : 0;
}

/// Gives less and less, and never as much as the viewport's size.
float Stretch(float pull, float viewSize) {
    return pull * Stretchiness / (1 + std::abs(pull) * Stretchiness / std::max(viewSize, 1.f));
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition();
    return {InverseLerp(limits.max.x, limits.min.x, position.x), InverseLerp(limits.max.y, limits.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RebuildLayout(*content);
    StopMovement();
    Place(Limits().At(Vec2{1, 1} - position));
}

void ScrollView::StopMovement() {
    _velocity = _wheelTravel = {};
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields.Optional("viewport", viewport);
    fields("axes", axes);
    fields("inertia", inertia);
    fields("elasticity", elasticity);
    fields("clips", clips);
}

void ScrollView::OnLoaded() {
    if (!viewport)
        viewport = GetNode();
}

void ScrollView::OnCreate() {
    ScrollView::OnLoaded();
    if (clips && !viewport->FindComponent<RectMask>())
        viewport->AddComponent<RectMask>();
    if (content)
        _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

// In real time, since a list may be on screen while the game is paused or frozen.
void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta(Clock::Real);
    if (!content || seconds <= 0)
        return;
    if (_isDragging)
        _velocity =
            Lerp((content->AnchoredPosition() - _lastPosition) / seconds, _velocity, Remains(seconds, SpeedMemory));
    else
        Coast(seconds);
    if (std::exchange(_lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        scrolled();
}

void ScrollView::Coast(float seconds) {
    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();

    if (_wheelTravel != Vec2{}) {
        const Vec2 left = _wheelTravel.Length() > 1 ? _wheelTravel * Remains(seconds, WheelSmoothing) : Vec2{};
        position = limits.Clamp(position + _wheelTravel - left);
        _wheelTravel = left;
    }

    if (!inertia || _velocity.Length() < SlowestGlide)
        _velocity = {};
    position += _velocity * seconds;
    _velocity = _velocity * Remains(seconds, 1 / Friction);

    const Vec2 inside = limits.Clamp(position);
    if (const Vec2 excess = (position - inside) * Freedom(); excess != Vec2{}) {
        const float remains = excess.Length() > CloseEnough ? Remains(seconds, elasticity) : 0;
        position = inside + excess * remains;
        _velocity = _velocity * remains * remains;
    }
    Place(position);
}

bool ScrollView::OnDragBegin(Vec2 from, Vec2 to) {
    if (!content)
        return false;
    _isDragging = true;
    StopMovement();
    const Vec2 threshold = (to - from).Normalized() * PointerRouter::DragThreshold;
    _grip = content->AnchoredPosition() - ToContentSpace(from + threshold);
    return true;
}

void ScrollView::OnDrag(Vec2 position) {
    if (!_isDragging)
        return;
    const Vec2 wanted = ToContentSpace(position) + _grip;
    const Vec2 inside = Limits().Clamp(wanted);
    const Vec2 pull = elasticity > 0 ? wanted - inside : Vec2{};
    Place(inside + Vec2{Stretch(pull.x, viewport->Size().x), Stretch(pull.y, viewport->Size().y)});
}

void ScrollView::OnDragEnd() {
    _isDragging = false;
}

// Most mice have one wheel, so it also serves a list that runs sideways.
bool ScrollView::OnWheel(Vec2 notches) {
    _velocity = {};
    _wheelTravel +=
        Vec2{axes == ScrollAxes::Horizontal ? notches.y - notches.x : -notches.x, -notches.y} * Freedom() * WheelStep;
    return true;
}

Rect ScrollView::Limits() const {
    const Node& holder = *content->Parent();
    const Rect view = &holder == viewport.Get() ? holder.LocalRect() : holder.FromWorld().Bounds(viewport->WorldRect());
    const Rect box = Affine::From({}, 0, content->Scale()).Bounds(content->LocalRect());
    const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();

    const Vec2 spare = Max(view.Size() - box.Size(), {});
    const Vec2 highest = view.min - box.min - anchor + spare * content->Pivot();
    return {highest - Max(box.Size() - view.Size(), {}), highest};
}

Vec2 ScrollView::Freedom() const {
    return {axes == ScrollAxes::Vertical ? 0.f : 1.f, axes == ScrollAxes::Horizontal ? 0.f : 1.f};
}

Vec2 ScrollView::ToContentSpace(Vec2 screenPoint) const {
    return content->Parent()->FromWorld().Point(screenPoint);
}

void ScrollView::Place(Vec2 position) {
    if (axes != ScrollAxes::Vertical)
        content->SetAnchoredX(position.x);
    if (axes != ScrollAxes::Horizontal)
        content->SetAnchoredY(position.y);
}

} // namespace lanternook
