/*
 * Checks the small value helpers: reading numbers, cutting text, colors, enum names and random
 * draws. Input that can't be read gives an empty result.
 */
#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    // Spaces around a number are allowed, but not inside it. 2147483648 is one more than an int
    // holds.
    EXPECT_EQ(ParseInt(" -12 "), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    for (const char* junk : {"", "3x", "1.5", "2147483648", "+-1", "1 2"})
        EXPECT_EQ(ParseInt(junk), std::nullopt) << junk;
    for (const char* junk : {"1,5", "nan", "inf", "1e99"})
        EXPECT_EQ(ParseFloat(junk), std::nullopt) << junk;
}

TEST(Strings, SplittingKeepsEmptyPiecesAndCuttingKeepsCharactersWhole) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Words(" a\n bc  "), ElementsAre("a", "bc"));
    // Counts characters, not bytes: these four take nine bytes in UTF-8.
    EXPECT_EQ(FirstCharacters("кот猫!", 4), "кот猫");
    EXPECT_EQ(CountCharacters("кот猫!"), 5u);
}

TEST(Colors, AreReadInEveryHexForm) {
    EXPECT_EQ(Color::Parse("#ff8000"), Color::Hex(0xff8000));
    // The short form has one digit per channel, the fourth being alpha.
    EXPECT_EQ(Color::Parse("#f000"), (Color{1, 0, 0, 0}));
    for (const char* junk : {"ff8000", "#ff800", "#gg0000", "#"})
        EXPECT_EQ(Color::Parse(junk), std::nullopt) << junk;
}

TEST(Enums, KnowTheirNames) {
    enum class Pet { Cat, DOG_2 = 5 };
    EXPECT_EQ(EnumName(Pet::DOG_2), "DOG_2");
    // A value without an enumerator has an empty name. Reading a name ignores case.
    EXPECT_EQ(EnumName(static_cast<Pet>(3)), "");
    EXPECT_EQ(ParseEnum<Pet>("cat"), Pet::Cat);
    EXPECT_EQ(ParseEnum<Pet>(""), std::nullopt);
}

TEST(Random, NeighbouringSeedsGiveEvenlySpreadFirstDraws) {
    // The upper bound is left out, so -5 to 4 fill ten slots, and at() would throw on a 5. Each
    // slot expects about 200 of the 2000 draws.
    std::array<int, 10> counts{};
    for (int seed = 0; seed < 2000; ++seed)
        ++counts.at(Random(seed).Int(-5, 5) + 5);
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(150), testing::Lt(250))));
}

} // namespace
} // namespace lanternook
