#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace lanternook {

/// Turns fingers into presses, clicks and drags for the interface. It follows one finger at a time, so two buttons are
/// never pressed at once.
class PointerRouter {
public:
    /// How far a finger may wander, in pixels, before it is a drag.
    static constexpr float DragThreshold = 24;

    /// The running listener at or above a node, or null.
    static Component* NearestListener(const Node* node);

    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger, Vec2 position);
    /// Lets go without a click.
    void Cancel();
    /// Returns whether a listener took it.
    static bool Wheel(Vec2 pointer, Vec2 notches);

private:
    void OfferDrag(Vec2 position);
    void Release();

    std::optional<int> _finger;
    Vec2 _start;
    Ref<Node> _hit;
    Ref<Component> _pressed;
    Ref<Component> _dragged;
};

} // namespace lanternook
