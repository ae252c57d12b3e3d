#include "engine/data/ordered_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lanternook {
namespace {

/// A name that counts how often it is compared, to tell a map that looks names up from one that walks them.
struct CountedName : std::string {
    using std::string::string;
    CountedName(std::string_view text) : std::string(text) {}

    static inline long comparisons = 0;

    friend bool operator==(const CountedName& name, std::string_view other) {
        ++comparisons;
        return std::string_view(name) == other;
    }
    friend bool operator==(const CountedName& name, const CountedName& other) {
        return name == std::string_view(other);
    }
};

TEST(OrderedMap, ANameIsFoundWithoutWalkingTheOthers) {
    constexpr int Count = 2000;
    OrderedMap<int, CountedName> map;
    CountedName::comparisons = 0;
    // Each new name is first looked for, as a JSON object's reader does.
    for (int i = 0; i < Count; ++i)
        map[std::to_string(i)] = i;
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(*map.Find(std::to_string(i)), i);
    EXPECT_FALSE(map.Contains("none"));
    EXPECT_LT(CountedName::comparisons, 4 * Count);
}

TEST(OrderedMap, KeepsTheOrderInWhichNamesFirstCame) {
    OrderedMap<int> map{{"b", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(*map.Find("b"), 1) << "of two entries with one name, the first is found";
    for (int i = 0; i < 100; ++i)
        map[std::to_string(i)] = i;
    map["a"] = 20;
    map.Remove("b");
    map["c"] = 30;
    map.Remove("50");

    std::vector<std::string> names;
    for (const auto& [name, value] : map)
        names.push_back(name);
    EXPECT_EQ(names.size(), 101u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), testing::ElementsAre("a", "0", "1"));
    EXPECT_EQ(names.back(), "c");
    EXPECT_EQ(*map.Find("a"), 20);
    EXPECT_EQ(*map.Find("99"), 99);
    EXPECT_EQ(*map.Find("c"), 30);
    EXPECT_FALSE(map.Contains("b"));
    EXPECT_FALSE(map.Contains("50"));

    const OrderedMap<int> copy = map;
    EXPECT_EQ(copy, map);
    EXPECT_EQ(*copy.Find("51"), 51);
}

} // namespace
} // namespace lanternook
