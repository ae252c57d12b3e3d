#pragma once

#include "engine/core/math.h"

namespace lanternook {

/// For a component that answers to fingers. While it runs, its node's rectangle takes taps with no `Graphic` needed,
/// and it hears of what lands on its node or below, unless a nearer listener takes that. Points are screen pixels.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    /// A finger has landed on its node or below, whoever it presses.
    virtual void OnTouched() {}
    virtual void OnPointerDown() {}
    /// Follows every `OnPointerDown`, wherever the finger lifts, and also when a drag takes it.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the finger lifted over the listener that it pressed.
    virtual void OnClick() {}

    /// A finger has begun to travel. Whoever answers true has it until it lifts, and its click is cancelled.
    virtual bool OnDragBegin(Vec2 /*from*/, Vec2 /*to*/) { return false; }
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnDragEnd() {}

    /// A turn of the wheel that nobody takes becomes a pinch.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

} // namespace lanternook
