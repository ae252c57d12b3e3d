#pragma once

#include "engine/ui/clip.h"

namespace lanternook {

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
        float Ride(float current, float offset, float factor = 1);

        float base = 0;
        std::optional<float> written;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Clip& FindClip(std::string_view name) const;
    void Advance(float seconds);
    void ShowIdle(float swing);

    Ref<Clip> _clip;
    float _time = 0;
    int _playCount = 0;
    float _idleTime = 0;
    Rider _x, _y, _angle, _scaleX, _scaleY;
};

} // namespace lanternook
