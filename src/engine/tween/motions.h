#pragma once

#include "engine/core/math.h"
#include "engine/tween/easing.h"

#include <vector>

namespace lanternook {

/// A spring out and back. A vibrato of 1 goes out and back once.
struct Punch {
    /// Swings a second.
    int vibrato = 1;
    /// How far it swings through to the other side, from 0 to 1.
    float elasticity = 1;
};

/// Random jolts that end where they began.
struct Shake {
    /// Jolts a second.
    int vibrato = 10;
    /// How many degrees a jolt may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
    /// Strays to one side only, which looks rounder.
    bool harmonic = false;
};

/// An offset that leaves zero, visits some points and returns, each leg eased by itself.
class Wobble {
public:
    Wobble(Vec2 strength, float duration, Punch punch);
    Wobble(float strength, float duration, Shake shake);

    Vec2 At(float progress, const Easing& easing) const;

private:
    struct Leg {
        Vec2 to;
        float length = 0;
    };

    std::vector<Leg> _legs;
};

/// A Catmull-Rom curve through some points, walked at an even speed.
class Path {
public:
    explicit Path(std::vector<Vec2> points);

    Vec2 At(float progress) const;

private:
    std::vector<Vec2> _samples;
    std::vector<float> _distances;
};

} // namespace lanternook
