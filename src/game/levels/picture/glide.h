#pragma once

#include "engine/scene/node.h"

#include <array>

namespace lanternook {

/// How fast the finger was moving over the last few frames of a drag.
class ReleaseSamples {
public:
    void Reset() { *this = {}; }
    void Push(Vec2 delta, float seconds) { _samples[_pushed++ % _samples.size()] = {delta, seconds}; }
    /// The mean movement in a sixtieth of a second, so that a flick carries as far at any frame rate.
    Vec2 Average() const;

private:
    struct Sample {
        Vec2 delta;
        float seconds = 0;
    };

    std::array<Sample, 5> _samples{};
    std::size_t _pushed = 0;
};

/// The picture's glide after a flick.
class BackgroundSmoothStep {
public:
    struct Settings {
        /// How many frames' worth of the finger's movement the picture glides on for.
        float sensitivity = 7;
        /// The seconds that a glide of `sensitivity` world units takes.
        float duration = 0.7f;
        Ease ease = Ease::OutCirc;
    };
    static Settings& Tuning();

    /// Starts a glide that ends within `boundaries`. It inherits some of one that is still running.
    void SmoothStep(Node& picture, Vec2 release, const Rect& boundaries);
    void Stop() const { _smoothStepTween.Kill(); }

private:
    TweenHandle _smoothStepTween;
    Vec2 _activeMomentum;
};

} // namespace lanternook
