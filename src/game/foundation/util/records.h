/*
 * Plain groups of two, three or four values that can be compared, turned into text and described
 * to JSON.
 */
#pragma once

#include "engine/data/json.h"
#include "game/foundation/util/to_text.h"

namespace lanternook {

// Small records whose fields are stored by name in the level statistics, and whose texts go to analytics.

template <class A, class B>
struct Tuple {
    // The braces start numbers at 0 rather than at an undefined value.
    A Item1{};
    B Item2{};

    // Joined by "-", unlike the larger records, which use "#": 3 and 5 give "3-5".
    std::string ToString() const { return ToText(Item1) + "-" + ToText(Item2); }
    void Describe(JsonFields& fields) {
        // These names are the keys in stored data, so renaming one would cut it off from values
        // already saved.
        fields("Item1", Item1);
        fields("Item2", Item2);
    }
    bool operator==(const Tuple&) const = default;
};

template <class A, class B, class C>
struct Triplet {
    A Item1{};
    B Item2{};
    C Item3{};

    // The parts are not escaped, so a text that itself contains "#" cannot be split back reliably.
    std::string ToString() const { return ToText(Item1) + "#" + ToText(Item2) + "#" + ToText(Item3); }
    void Describe(JsonFields& fields) {
        fields("Item1", Item1);
        fields("Item2", Item2);
        fields("Item3", Item3);
    }
    bool operator==(const Triplet&) const = default;
};

template <class A, class B, class C, class D>
struct Quad {
    A Item1{};
    B Item2{};
    C Item3{};
    D Item4{};

    std::string ToString() const {
        return ToText(Item1) + "#" + ToText(Item2) + "#" + ToText(Item3) + "#" + ToText(Item4);
    }
    void Describe(JsonFields& fields) {
        fields("Item1", Item1);
        fields("Item2", Item2);
        fields("Item3", Item3);
        fields("Item4", Item4);
    }
    // Equal only if all four items are, each compared by its own `==`.
    bool operator==(const Quad&) const = default;
};

} // namespace lanternook
