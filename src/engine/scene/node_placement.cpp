/*
 * Works out where a node's rectangle lies, on demand and cached. The setters end in Place, which
 * marks the node and those below it stale when a value really changes. The next read of LocalRect
 * or ToWorld has Resolve compute both at once, after the parent's.
 */
#include "engine/scene/node.h"

namespace lanternook {

template <class T>
void Node::Place(T Placement::*member, T value) {
    if (std::exchange(_placement.*member, value) != value)
        Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Place(&Placement::anchorMin, min);
    Place(&Placement::anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Place(&Placement::pivot, pivot);
}

void Node::SetSizeDelta(Vec2 size) {
    Place(&Placement::sizeDelta, size);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Place(&Placement::anchoredPosition, position);
}

void Node::SetScale(Vec2 scale) {
    Place(&Placement::scale, scale);
}

void Node::SetRotation(float degrees) {
    Place(&Placement::rotation, degrees);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + AnchoredPosition();
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->FromWorld().Point(position) : position);
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * Scale() : Scale();
}

float Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() + Rotation() : Rotation();
}

const Rect& Node::LocalRect() const {
    Resolve();
    return _rect;
}

const Affine& Node::ToWorld() const {
    Resolve();
    return _toWorld;
}

Vec2 Node::AnchorPoint() const {
    // Where the pivot would sit with an anchored position of zero: anchors at 0 and 1 with a pivot
    // of 0.25 give a quarter of the way across the parent.
    return _parent ? _parent->LocalRect().At(AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot()) : Vec2{};
}

// A node is resolved only after its parent, so below a stale one all are stale already.
void Node::Invalidate() {
    if (std::exchange(_isStale, true))
        return;
    for (const auto& child : _children)
        child->Invalidate();
}

void Node::Resolve() const {
    if (!std::exchange(_isStale, false))
        return;
    // Asking for the size resolves the parent first, which keeps the rule that Invalidate relies
    // on when it stops early.
    const Vec2 parentSize = _parent ? _parent->Size() : Vec2{};
    // Under a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give 180.
    const Vec2 size = parentSize * (AnchorMax() - AnchorMin()) + SizeDelta();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    _rect = {-size * Pivot(), size - size * Pivot()};
    const Affine toParent = Affine::From(LocalPosition(), Rotation(), Scale());
    _toWorld = _parent ? _parent->ToWorld() * toParent : toParent;
}

} // namespace lanternook
