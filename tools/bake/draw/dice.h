#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <numeric>
#include <string_view>
#include <tuple>
#include <vector>

namespace bake {

/// Chance for drawings. A seed gives the same throws with every standard library, which <random> does not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _counter(seed) {}

    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
    /// A whole number from `low` to `high`, both included.
    int Roll(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    /// 1 or -1.
    int Side() { return Chance(0.5) ? 1 : -1; }

    template <typename T>
    T Pick(const std::vector<T>& options) {
        return options[Next() % options.size()];
    }

    template <typename T>
    T Pick(std::initializer_list<T> options) {
        return options.begin()[Next() % options.size()];
    }

    template <typename T>
    std::vector<T> Shuffled(std::vector<T> items) {
        for (std::size_t count = items.size(); count > 1; --count) {
            std::swap(items[count - 1], items[Next() % count]);
        }
        return items;
    }

    /// Like Pick, but each line of code that deals has its own deck, and repeats nothing until that has run out.
    template <typename T>
    T Deal(const std::vector<T>& options, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        std::vector<std::size_t>& deck = _decks[{file, line, options.size()}];
        if (deck.empty()) {
            deck.resize(options.size());
            std::iota(deck.begin(), deck.end(), 0);
            deck = Shuffled(deck);
        }
        const std::size_t card = deck.back();
        deck.pop_back();
        return options[card];
    }

    template <typename T>
    T Deal(std::initializer_list<T> options, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return Deal(std::vector<T>(options), file, line);
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = _counter += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t _counter;
    std::map<std::tuple<std::string_view, int, std::size_t>, std::vector<std::size_t>> _decks;
};

} // namespace bake
