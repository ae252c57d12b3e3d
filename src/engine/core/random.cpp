/*
 * Draws repeatable numbers from a 64-bit counter: `Bits` adds a fixed step and scrambles the sum,
 * and the other draws use up one such value. The same seed therefore gives the same results only
 * if the draws come in the same order.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace lanternook {
namespace {

// The SplitMix64 generator: a counter, scrambled.
constexpr std::uint64_t Step = 0x9e3779b97f4a7c15;

constexpr std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

struct SharedRandom {
    Random generator{0};
};

} // namespace

Random::Random(std::uint64_t seed) : _state(Scramble(seed + Step)) {}

Random& Random::Shared() {
    return Global<SharedRandom>().generator;
}

std::uint64_t Random::Bits() {
    return Scramble(_state += Step);
}

int Random::Int(int min, int limit) {
    if (limit <= min)
        return min;
    // Counted in 64 bits, because the distance from -2000000000 to 2000000000 does not fit an int.
    const std::uint64_t count = std::int64_t{limit} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Float(float min, float max) {
    constexpr int Precision = 24;
    const float fraction = static_cast<float>(Bits() >> (64 - Precision)) / (1 << Precision);
    return min + (max - min) * fraction;
}

} // namespace lanternook
