/*
 * Turns finger events into a list of touches with a phase and a delta for the frame. BeginFrame
 * must run before the frame's events: it drops finished fingers and resets phases, deltas and the
 * pointer's down and up flags, which Down, Move, Up and Cancel then fill in again.
 */
#include "engine/input/fingers.h"

#include "engine/input/pointer_router.h"
#include "engine/ui/inspect.h"

namespace lanternook {

void Fingers::BeginFrame() {
    pointerDown = pointerUp = false;
    // A finger that landed and lifted in one frame still has the phase Began here, so it stays for
    // one more frame as Ended and goes at the BeginFrame after that.
    std::erase_if(_fingers,
                  [](const Finger& finger) { return finger.hasLifted && finger.touch.phase != TouchPhase::Began; });
    for (Finger& finger : _fingers) {
        finger.touch.phase = finger.hasLifted ? TouchPhase::Ended : TouchPhase::Stationary;
        finger.touch.delta = {};
        if (!finger.hasLifted)
            finger.isOverInterface = HitTest(finger.touch.position) != nullptr;
    }
}

void Fingers::Down(int id, Vec2 position) {
    // What is left of a quick tap must not make a pinch with the next one.
    std::erase_if(_fingers, [id](const Finger& finger) { return finger.hasLifted || finger.touch.id == id; });
    // Tested after the erase above, so a lifted finger that was still listed does not keep the
    // next one from being the pointer.
    const bool isPointer = _fingers.empty();
    _fingers.push_back({.touch = {id, TouchPhase::Began, position},
                        .start = position,
                        .isPointer = isPointer,
                        .isOverInterface = HitTest(position) != nullptr});
    if (isPointer) {
        pointerDown = pointerHeld = true;
        pointerPosition = position;
    }
}

void Fingers::Move(int id, Vec2 position) {
    Finger* const finger = Find(id);
    if (!finger || finger->touch.position == position)
        return;
    Touch& touch = finger->touch;
    // A finger that landed in this frame keeps the phase Began and a zero delta; just its position
    // changes. Otherwise deltas add up, so moves of 3 and 4 in one frame give 7.
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
        touch.delta += position - touch.position;
    }
    touch.position = position;
    if (finger->isPointer)
        pointerPosition = position;
}

void Fingers::Up(int id, Vec2 position) {
    // The way to the lifting point counts as movement, and it has to be added while Find still
    // returns the finger.
    Move(id, position);
    Finger* const finger = Find(id);
    if (!finger)
        return;
    finger->hasLifted = true;
    if (finger->touch.phase != TouchPhase::Began)
        finger->touch.phase = TouchPhase::Ended;
    if (finger->isPointer) {
        pointerHeld = false;
        pointerUp = true;
    }
}

void Fingers::Cancel() {
    for (Finger& finger : _fingers) {
        // Fingers that had already lifted keep their phase, so calling this again changes nothing
        // for them.
        if (std::exchange(finger.hasLifted, true))
            continue;
        finger.touch.phase = TouchPhase::Canceled;
        // A swipe needs its end; a finger that has kept still would pass for a tap.
        pointerUp |= finger.isPointer && Distance(finger.start, finger.touch.position) >= PointerRouter::DragThreshold;
    }
    pointerHeld = false;
}

Fingers::Finger* Fingers::Find(int id) {
    const auto found = std::ranges::find_if(
        _fingers, [id](const Finger& finger) { return finger.touch.id == id && !finger.hasLifted; });
    return found == _fingers.end() ? nullptr : &*found;
}

} // namespace lanternook
