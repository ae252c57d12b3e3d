#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/handler.h"
#include "engine/scene/node.h"

namespace lanternook {

/// A value at moments of a clip, written "time:value time:value:Ease ...". An ease shapes the way to its key.
template <class T>
struct Keys {
    struct Key {
        float time = 0;
        T value{};
        std::optional<Easing> ease;
    };

    std::vector<Key> keys;
};

/// Inside a `Clip`: what one node does.
class ClipTrack : public Component {
public:
    void Show(float time) const;
    void Describe(Fields& fields) override;

private:
    Ref<Node> _node;
    Easing _ease = Ease::InOutSine;
    Keys<Vec2> _position, _scale;
    Keys<float> _rotation, _alpha;
    Keys<Sprite> _sprite;
    Keys<bool> _active;
};

/// Inside a `Clip`: a handler to call when the clip reaches a moment.
class ClipEvent : public Component {
public:
    void Describe(Fields& fields) override;

    float time = 0;
    Handler call;
};

/// A child of an `Animator`'s node, known by its own node's name.
class Clip : public Component {
public:
    /// Poses every node as at that moment.
    void Show(float time) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float duration = 1;
    bool loop = false;
    /// The clip that follows it, if any.
    std::string next;
};

} // namespace lanternook
