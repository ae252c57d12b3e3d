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
    void Describe(Fields& fields) override;

    float duration = 1;
    bool loop = false;
    /// The clip that follows it, if any.
    std::string next;
};

/// Plays the clips that a template gives it, and keeps its own node in idle motion. Both run in game time and only
/// while it does; idle motion rides on top of whatever else moves the node, and is taken off again when it stops.
class Animator : public Component {
public:
    /// From the start, whose pose shows at once. Throws when there is no such clip.
    void Play(std::string_view name);
    /// Leaves everything as it stands.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_clip); }

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Played whenever it is enabled with no clip playing.
    std::string defaultClip;
    /// Degrees a second, counter-clockwise.
    float spin = 0;
    // These swing to either side once in a `period`: by a distance, by degrees, and by a fraction of the scale.
    float bob = 0;
    float drift = 0;
    float sway = 0;
    float pulse = 0;
    float period = 2;
    /// The fraction of a period that it starts at, so that neighbours need not move as one.
    float phase = 0;

private:
    /// A number that others may set at any time, with an offset on top.
    struct Rider {
        float Ride(float current, float offset);

        float base = 0;
        std::optional<float> written;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Clip& FindClip(std::string_view name) const;
    void Advance(float seconds);
    void ShowPose() const;
    void ShowIdle(float swing);

    Ref<Clip> _clip;
    float _time = 0;
    int _playCount = 0;
    float _idleTime = 0;
    Rider _x, _y, _angle, _scaleX, _scaleY;
};

} // namespace lanternook
