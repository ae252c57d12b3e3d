/*
 * Follows one finger from landing to lifting and tells listeners in the scene tree about it. Down
 * remembers the node that was hit and presses the nearest listener, Move may hand the finger over
 * to a listener that wants to drag, and Up ends either with a click or with the end of the drag.
 * The search climbs from a node through its parents, asking the components of each in order.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/console.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_input.h"

namespace lanternook {
namespace {

/// The first running listener, from `node` upwards, for which `takes` answers true.
template <class Takes>
Component* FindListener(const Node* node, Takes takes) {
    for (; node; node = node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            bool isTaken = false;
            if (auto* const listener = dynamic_cast<PointerListener*>(&component); listener && component.IsRunning())
                Guard([&] { isTaken = takes(*listener); });
            if (isTaken)
                return &component;
        }
    }
    return nullptr;
}

template <class... Args>
void Tell(const Ref<Component>& component, void (PointerListener::*callback)(Args...), Args... args) {
    // The cast gives null for an empty reference, so callers can pass one without checking.
    if (auto* const listener = dynamic_cast<PointerListener*>(component.Get()))
        Guard([&] { (listener->*callback)(args...); });
}

} // namespace

Component* PointerRouter::NearestListener(const Node* node) {
    return FindListener(node, [](PointerListener&) { return true; });
}

void PointerRouter::Down(int finger, Vec2 position) {
    // Further fingers are ignored until the followed one lifts or is cancelled.
    if (_finger)
        return;
    _hit = HitTest(position);
    _pressed = NearestListener(_hit.Get());
    // Comes before the early return, so a tap on empty space also takes the focus from a text
    // input.
    if (TextInput* const focused = TextInput::Focused(); focused && focused != _pressed.Get())
        focused->Blur();
    if (!_pressed)
        return;

    _finger = finger;
    _start = position;
    // Answering false keeps the search going up to the root, so each running listener on the way
    // hears of the touch before the press.
    FindListener(_hit.Get(), [](PointerListener& listener) {
        listener.OnTouched();
        return false;
    });
    Tell(_pressed, &PointerListener::OnPointerDown);
}

void PointerRouter::Move(int finger, Vec2 position) {
    if (_finger != finger)
        return;
    // If nobody takes the drag, it is offered again on each later move beyond the threshold. The
    // press stays meanwhile, so the finger can still click.
    if (!_dragged && Distance(_start, position) >= DragThreshold)
        OfferDrag(position);
    Tell(_dragged, &PointerListener::OnDrag, position);
}

void PointerRouter::OfferDrag(Vec2 position) {
    _dragged =
        FindListener(_hit.Get(), [&](PointerListener& listener) { return listener.OnDragBegin(_start, position); });
    // The taker's OnDragBegin comes first, then OnPointerUp for the pressed listener, then the
    // first OnDrag. With the press cleared, Up finds nothing to click.
    if (_dragged)
        Release();
}

void PointerRouter::Up(int finger, Vec2 position) {
    if (_finger != finger)
        return;
    // The last stretch may itself start a drag, so it is handled before the click is decided.
    Move(finger, position);
    // Worked out before Cancel clears the press, and told after it, so that OnPointerUp precedes
    // OnClick. After a drag the press is null, and so is the result.
    const Ref<Component> clicked = _pressed.Get() == NearestListener(HitTest(position)) ? _pressed : nullptr;
    Cancel();
    Tell(clicked, &PointerListener::OnClick);
}

void PointerRouter::Cancel() {
    _finger.reset();
    Release();
    // The field is emptied before the callback runs, so a callback that leads back here does not
    // cause a second OnDragEnd.
    Tell(std::exchange(_dragged, nullptr), &PointerListener::OnDragEnd);
}

void PointerRouter::Release() {
    Tell(std::exchange(_pressed, nullptr), &PointerListener::OnPointerUp);
}

bool PointerRouter::Wheel(Vec2 pointer, Vec2 notches) {
    return FindListener(HitTest(pointer), [&](PointerListener& listener) { return listener.OnWheel(notches); });
}

} // namespace lanternook
