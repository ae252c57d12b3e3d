#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace lanternook {

enum class ScrollAxes { Vertical, Horizontal, Both };

/// Moves `content` within `viewport` by drag and wheel. At rest it only pulls back content that is out of bounds, so
/// code may place or tween the content freely. Content smaller than the viewport rests where its pivot says.
/// `SetEnabled(false)` stops it altogether.
class ScrollView : public Component, public PointerListener {
public:
    /// From 0 to 1 on each axis: (0, 0) shows the content's bottom left corner and (0, 1) its top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Ref<Node> content;
    /// The scroll view's own node, unless a template has one of this name.
    Ref<Node> viewport;
    ScrollAxes axes = ScrollAxes::Vertical;
    bool inertia = true;
    /// Roughly the seconds it takes to spring back. With 0 it cannot be pulled past its ends.
    float elasticity = 0.1f;
    /// Whether the viewport is given a mask.
    bool clips = true;
    /// At the end of each frame in which the content has moved, whatever moved it.
    Signal<> scrolled;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void OnTouched() override { StopMovement(); }
    bool OnDragBegin(Vec2 from, Vec2 to) override;
    void OnDrag(Vec2 position) override;
    void OnDragEnd() override;
    bool OnWheel(Vec2 notches) override;

    /// The anchored positions that the content may rest at.
    Rect Limits() const;
    /// 1 on each axis that scrolls, and 0 on the other.
    Vec2 Freedom() const;
    Vec2 ToContentSpace(Vec2 screenPoint) const;
    void Coast(float seconds);
    /// On the axes that scroll.
    void Place(Vec2 position);

    bool _isDragging = false;
    /// From the finger to where the content would be if it had no ends.
    Vec2 _grip;
    Vec2 _velocity;
    Vec2 _wheelTravel;
    Vec2 _lastPosition;
};

} // namespace lanternook
