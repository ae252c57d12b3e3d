/*
 * Maps progress from 0 to 1 onto eased progress, by a named ease or by a curve of keys. Parsing
 * tries the name first and then reads the text as keys. A named ease is reduced to its family's In
 * shape, which is mirrored for Out and halved for InOut, so a new family needs only that one
 * shape.
 */
#include "engine/tween/easing.h"

#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace lanternook {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each with its lowest point at `1 - depth`, that meet at 1. At
// 4/11 the first gives 7.5625 * 16/121 = 1, and the second 7.5625 * 4/121 + 0.75 = 1.
float BounceOut(float t) {
    const auto arc = [t](float centre, float depth) { return 7.5625f * (t - centre) * (t - centre) + 1 - depth; };
    if (t < 4 / 11.f)
        return arc(0, 1);
    if (t < 8 / 11.f)
        return arc(6 / 11.f, 1 / 4.f);
    return t < 10 / 11.f ? arc(9 / 11.f, 1 / 16.f) : arc(21 / 22.f, 1 / 64.f);
}

// Each family is one shape: Out is In run backwards, and InOut is half of each.
float EaseIn(Ease family, float t, float overshoot) {
    // Makes the ends exact, as the exponential shape alone would start at 2^-10 and not 0. It also
    // keeps the circle's root from going negative.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return std::pow(t, 4.f);
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    // Dips below 0 first: with an overshoot of 1.7, halfway gives 0.25 * (1.35 - 1.7) = -0.0875.
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    default: return 1 - BounceOut(1 - t);
    }
}

std::optional<Curve::Key> ParseKey(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, ',')) {
        const auto number = ParseFloat(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 2 && numbers.size() != 4)
        return std::nullopt;
    // With two numbers, the last two become 0.
    numbers.resize(4);
    return Curve::Key{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

float Curve::operator()(float time) const {
    // The keys must be in order of time. Before the first key its value holds, and from the last
    // key on, that one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.empty() ? 0 : next->value;
    const Key& from = *std::prev(next);
    if (next == keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Tangents are in value per unit of time, hence the factor `span` below. With flat ones, keys
    // at times 0 and 2 with values 0 and 1 give 0.0625 * 2.5 = 0.15625 at time 0.5.
    const float slopes = (1 - t) * from.outTangent - t * next->inTangent;
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + t * (1 - t) * span * slopes;
}

std::optional<Easing> Easing::Parse(std::string_view text) {
    if (const auto ease = ParseEnum<Ease>(text))
        return *ease;
    Curve curve;
    for (const std::string& word : Words(text)) {
        const auto key = ParseKey(word);
        // Times must strictly rise, or a span of 0 would be divided by.
        if (!key || (!curve.keys.empty() && key->time <= curve.keys.back().time))
            return std::nullopt;
        curve.keys.push_back(*key);
    }
    return curve.keys.empty() ? std::nullopt : std::optional<Easing>(std::move(curve));
}

float Easing::operator()(float time) const {
    if (_curve)
        return _curve->keys.empty() ? time : (*_curve)(time * _curve->keys.back().time);
    if (_ease == Ease::Linear)
        return time;

    enum Direction { In, Out, InOut };
    // Relies on `Ease` listing In, Out and InOut in that order for each family from `InSine` on.
    // Four places after `InSine` gives direction 1, Out, of the second family.
    const int direction = (static_cast<int>(_ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(_ease) - direction);
    if (direction == In)
        return EaseIn(family, time, _overshoot);
    if (direction == Out)
        return 1 - EaseIn(family, 1 - time, _overshoot);
    // Each half covers half the distance, so it swings harder to overshoot by as much.
    const float overshoot = _overshoot * 1.525f;
    // For a cubic, 0.25 gives 0.5³ / 2 = 0.0625, and 0.75 gives 1 - 0.0625 = 0.9375.
    return time < 0.5f ? EaseIn(family, 2 * time, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * time, overshoot) / 2;
}

} // namespace lanternook
