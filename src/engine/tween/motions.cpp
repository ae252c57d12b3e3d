#include "engine/tween/motions.h"

#include "engine/core/random.h"

namespace lanternook {
namespace {

int CountLegs(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 cubic = after - before + (from - to) * 3;
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    return from + ((cubic * t + square) * t + to - before) * (t / 2);
}

} // namespace

// As the swings die down they also slow down: each leg takes longer than the one before.
Wobble::Wobble(Vec2 strength, float duration, Punch punch) {
    const int count = CountLegs(punch.vibrato, duration);
    for (int i = 0; i < count; ++i) {
        const float left = 1 - float(i) / float(count);
        const float side = i % 2 == 0 ? 1 : -Clamp01(punch.elasticity);
        _legs.push_back({strength * (left * side), float(i + 1)});
    }
    _legs.back().to = {};
}

Wobble::Wobble(float strength, float duration, Shake shake) {
    const int count = CountLegs(shake.vibrato, duration);
    Random& random = Random::Shared();
    float degrees = random.Float(0, 360);
    for (int i = 0; i < count; ++i) {
        const float left = shake.fadeOut ? 1 - float(i) / float(count) : 1;
        const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        _legs.push_back({direction * (strength * left), shake.fadeOut ? float(i + 1) : 1});
        degrees += 180 + random.Float(shake.harmonic ? 0 : -shake.randomness, shake.randomness);
    }
    _legs.back().to = {};
}

Vec2 Wobble::At(float progress, const Easing& easing) const {
    float time = 0;
    for (const Leg& leg : _legs)
        time += leg.length;
    time *= progress;

    Vec2 from;
    for (const Leg& leg : _legs) {
        if (time < leg.length)
            return Lerp(from, leg.to, easing(time / leg.length));
        time -= leg.length;
        from = leg.to;
    }
    return {};
}

Path::Path(std::vector<Vec2> points) : _samples{points.at(0)}, _distances{0} {
    constexpr int SamplesPerSpan = 10;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int span = 0; span < last; ++span) {
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            const float t = float(i) / SamplesPerSpan;
            const Vec2 sample = CatmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t);
            _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
            _samples.push_back(sample);
        }
    }
    _samples.back() = points.back();
}

Vec2 Path::At(float progress) const {
    const float distance = Clamp01(progress) * _distances.back();
    const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _samples.size())
        return _samples.back();
    return Lerp(_samples[next - 1], _samples[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

} // namespace lanternook
