/*
 * Turns changes of a node's placement into tweens that work through its public getters and
 * setters. The helpers written out here hand Tween an outer function that reads the starting value
 * when called, and returns an inner one that sets the value for a given progress. A tween thus
 * sets out from where the node stands at that call, not from where it stood when the tween was
 * made. Both functions refer to the node itself and must not be called once it is gone.
 */
#include "engine/scene/node.h"

namespace lanternook {
namespace {

struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property WorldPlace{&Node::Position, &Node::SetPosition};
constexpr Property LocalPlace{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property AnchoredPlace{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property Scaling{&Node::Scale, &Node::SetScale};
constexpr Property Sizing{&Node::SizeDelta, &Node::SetSizeDelta};

Tween BothAxes(Node& node, Property property, Vec2 end, float duration) {
    return Tween::Property(node, property.get, property.set, end, duration);
}

Tween OneAxis(Node& node, Property property, float Vec2::*axis, float end, float duration) {
    return Tween(node, duration, [=, &node] {
        return [=, &node, start = (node.*property.get)().*axis](float progress, const Easing& easing) {
            // Read afresh at each step, so that the other axis keeps what someone else gave it. An
            // x and a y tween can therefore run side by side.
            Vec2 value = (node.*property.get)();
            value.*axis = Lerp(start, end, easing(progress));
            (node.*property.set)(value);
        };
    });
}

Tween AlongPath(Node& node, Property property, std::vector<Vec2> points, float duration) {
    return Tween(node, duration, [=, &node]() mutable {
        // The path begins at the node's own place, so it does not jump to the first point. The
        // list is changed inside the function, hence the mutable.
        points.insert(points.begin(), (node.*property.get)());
        return [property, &node, path = Path(points)](float progress, const Easing& easing) {
            (node.*property.set)(path.At(easing(progress)));
        };
    });
}

// The offset is added to the fixed start, not to the last value, so steps do not pile up. The
// wobble is copied into the function, because callers pass a temporary.
Tween Wobbling(Node& node, Property property, const Wobble& wobble, float duration) {
    return Tween(node, duration, [=, &node] {
        return [=, &node, start = (node.*property.get)()](float progress, const Easing& easing) {
            (node.*property.set)(start + wobble.At(progress, easing));
        };
    });
}

Tween Rocking(Node& node, const Wobble& wobble, float duration) {
    return Tween(node, duration, [=, &node] {
        return [=, &node, start = node.Rotation()](float progress, const Easing& easing) {
            // A rotation is a single number, so only the x of the offset counts; PunchRotation
            // puts its degrees there.
            node.SetRotation(start + wobble.At(progress, easing).x);
        };
    });
}

} // namespace

Tween Node::MoveTo(Vec2 position, float duration) {
    return BothAxes(*this, WorldPlace, position, duration);
}

// The goal is a world x, converted through the parent's current placement at each step, so a
// moving parent does not carry the node off it.
Tween Node::MoveXTo(float x, float duration) {
    return OneAxis(*this, WorldPlace, &Vec2::x, x, duration);
}

Tween Node::MoveYTo(float y, float duration) {
    return OneAxis(*this, WorldPlace, &Vec2::y, y, duration);
}

Tween Node::LocalMoveTo(Vec2 position, float duration) {
    return BothAxes(*this, LocalPlace, position, duration);
}

Tween Node::LocalMoveXTo(float x, float duration) {
    return OneAxis(*this, LocalPlace, &Vec2::x, x, duration);
}

Tween Node::LocalMoveYTo(float y, float duration) {
    return OneAxis(*this, LocalPlace, &Vec2::y, y, duration);
}

Tween Node::AnchoredMoveTo(Vec2 position, float duration) {
    return BothAxes(*this, AnchoredPlace, position, duration);
}

Tween Node::AnchoredMoveXTo(float x, float duration) {
    return OneAxis(*this, AnchoredPlace, &Vec2::x, x, duration);
}

Tween Node::AnchoredMoveYTo(float y, float duration) {
    return OneAxis(*this, AnchoredPlace, &Vec2::y, y, duration);
}

Tween Node::FollowPath(std::vector<Vec2> points, float duration) {
    return AlongPath(*this, WorldPlace, std::move(points), duration);
}

Tween Node::FollowLocalPath(std::vector<Vec2> points, float duration) {
    return AlongPath(*this, LocalPlace, std::move(points), duration);
}

Tween Node::ScaleTo(Vec2 scale, float duration) {
    return BothAxes(*this, Scaling, scale, duration);
}

Tween Node::ScaleXTo(float x, float duration) {
    return OneAxis(*this, Scaling, &Vec2::x, x, duration);
}

Tween Node::ScaleYTo(float y, float duration) {
    return OneAxis(*this, Scaling, &Vec2::y, y, duration);
}

// The end is a size delta, which equals the size only where the anchors meet or the parent has no
// size.
Tween Node::SizeTo(Vec2 sizeDelta, float duration) {
    return BothAxes(*this, Sizing, sizeDelta, duration);
}

Tween Node::RotateTo(float degrees, float duration) {
    return Tween(*this, duration, [this, degrees] {
        // The start is shifted by whole turns to lie within 180 degrees of the end. From 350 to
        // 10, the remainder of -340 is 20, so the tween runs from -10 to 10.
        const float start = degrees - std::remainder(degrees - Rotation(), 360.f);
        return [=, this](float progress, const Easing& easing) { SetRotation(Lerp(start, degrees, easing(progress))); };
    });
}

Tween Node::SpinTo(float degrees, float duration) {
    // The raw numbers are used, so from 350 to 10 it turns back through 340 degrees.
    return Tween::Property(*this, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Node::SpinBy(float degrees, float duration) {
    return Tween(*this, duration, [this, degrees] {
        return [this, degrees, start = Rotation()](float progress, const Easing& easing) {
            // Counted from the start: a spin by 720 from 30 heads for 750, two full turns.
            SetRotation(start + degrees * easing(progress));
        };
    });
}

Tween Node::PunchScale(float strength, float duration, Punch punch) {
    return Wobbling(*this, Scaling, Wobble({strength, strength}, duration, punch), duration);
}

Tween Node::PunchPosition(Vec2 strength, float duration, Punch punch) {
    // Works on the anchored position, so the strength is in the parent's units and turns and
    // scales with the parent.
    return Wobbling(*this, AnchoredPlace, Wobble(strength, duration, punch), duration);
}

Tween Node::PunchRotation(float degrees, float duration, Punch punch) {
    return Rocking(*this, Wobble({degrees, 0}, duration, punch), duration);
}

Tween Node::ShakePosition(float strength, float duration, Shake shake) {
    // Unlike a punch, a shake sets its own easing. Under a linear one, eased and plain progress
    // are the same.
    return Wobbling(*this, AnchoredPlace, Wobble(strength, duration, shake), duration).Ease(Ease::Linear);
}

Tween Node::ShakeRotation(float degrees, float duration, Shake shake) {
    return Rocking(*this, Wobble(degrees, duration, shake), duration).Ease(Ease::Linear);
}

} // namespace lanternook
