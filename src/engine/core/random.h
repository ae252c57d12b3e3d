#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace lanternook {

/// Random numbers that are the same on every build for the same seed, and unrelated for neighbouring seeds. For draws
/// that must repeat, make a generator of your own; everything else uses `Shared`.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// The game's generator. The program seeds it once at start, by assigning to it.
    static Random& Shared();

    /// From `min` up to, but not including, `limit`; `min` when there is nothing between them.
    int Int(int min, int limit);
    float Float(float min = 0, float max = 1);
    bool Coin() { return Int(0, 2) == 1; }
    std::uint64_t Bits();

    /// One item of a list that is not empty.
    const auto& Pick(const auto& list) { return list.at(Int(0, static_cast<int>(std::size(list)))); }

    void Shuffle(auto& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i + 1 < count; ++i)
            std::swap(list[i], list[Int(i, count)]);
    }

private:
    std::uint64_t _state;
};

} // namespace lanternook
