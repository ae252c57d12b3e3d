/*
 * Keeps the three clocks, the frame number, the time scale and the frozen flag in one shared
 * state. `Advance` moves them all at the start of a frame; the getters only read, so the clocks
 * stand still between two calls.
 */
#include "engine/core/time.h"

#include "engine/core/global.h"

#include <algorithm>
#include <array>

namespace lanternook {
namespace {

constexpr float LongestDelta = 1.f / 3;

struct TimeState {
    struct Reading {
        float delta = 0;
        double elapsed = 0;
    };

    // The values of `Clock` serve as indices, so the array needs one reading for each.
    Reading& operator[](Clock clock) { return readings[static_cast<int>(clock)]; }

    void Advance(Clock clock, float delta) { (*this)[clock] = {delta, (*this)[clock].elapsed + delta}; }

    std::array<Reading, 3> readings;
    std::int64_t frame = 0;
    float scale = 1;
    bool frozen = false;
};

} // namespace

float Time::Delta(Clock clock) {
    return Global<TimeState>()[clock].delta;
}

double Time::Elapsed(Clock clock) {
    return Global<TimeState>()[clock].elapsed;
}

std::int64_t Time::Frame() {
    return Global<TimeState>().frame;
}

float Time::GetScale() {
    return Global<TimeState>().scale;
}

void Time::SetScale(float scale) {
    Global<TimeState>().scale = std::clamp(scale, 0.f, 2.f);
}

bool Time::IsFrozen() {
    return Global<TimeState>().frozen;
}

void Time::SetFrozen(bool frozen) {
    Global<TimeState>().frozen = frozen;
}

void Time::Advance(float seconds) {
    auto& time = Global<TimeState>();
    // A hitch of one second at scale 0.5 adds 1/3 to the real and unscaled clocks and 1/6 to the
    // scaled one. Negative input counts as 0.
    const float real = std::clamp(seconds, 0.f, LongestDelta);
    const float unscaled = time.frozen ? 0 : real;
    time.Advance(Clock::Real, real);
    time.Advance(Clock::Unscaled, unscaled);
    time.Advance(Clock::Scaled, unscaled * time.scale);
    ++time.frame;
}

} // namespace lanternook
