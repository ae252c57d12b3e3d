/*
 * Reads and writes records through the single Describe that each type has, which gives both the
 * member names and their order in the text. The checks compare whole texts, so order and number
 * format count too.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lanternook {
namespace {

enum class Coat { Plain, Tabby, Calico };

struct Collar {
    int bells = 2;

    void Describe(JsonFields& fields) { fields("bells", bells); }
};

struct Cat {
    bool isAsleep = true;
    std::int64_t born = 1;
    float weight = 4;
    std::string name = "Miso";
    Coat coat = Coat::Tabby;
    Vec2 at;
    Collar collar;
    std::optional<Collar> spare;
    std::vector<bool> naps;
    OrderedMap<int> meals;

    void Describe(JsonFields& fields) {
        fields("is_asleep", isAsleep);
        fields("born", born);
        fields("weight", weight);
        fields("name", name);
        fields("coat", coat);
        fields("at", at);
        fields("collar", collar);
        fields("spare", spare);
        fields("naps", naps);
        fields("meals", meals);
    }
};

TEST(Json, ARecordComesBackAsItWasWritten) {
    // The value of born is beyond 2^53 in size, so it would change if it passed through a double.
    // The meals keep their written order instead of being sorted by name.
    const std::string text = R"({"is_asleep":true,"born":-9007199254740993,"weight":0.1,"name":"ミ\"ケ","coat":2,)"
                             R"("at":{"x":1.5,"y":-2.0},"collar":{"bells":7},"spare":{"bells":1},)"
                             R"("naps":[true,false],"meals":{"10":1,"2":2,"1":3}})";
    EXPECT_EQ(ToJson(FromJson<Cat>(text)), text);
}

TEST(Json, MissingMembersAreZeroAndUnknownOnesIgnored) {
    // A missing member becomes zero, not its default in the struct: bells is 0 here, not 2. A null
    // empties a string, while for a number it is an error.
    EXPECT_EQ(ToJson(FromJson<Cat>(R"({"born":3.0,"name":null,"whiskers":[{}]})")),
              R"({"is_asleep":false,"born":3,"weight":0.0,"name":"","coat":0,"at":{"x":0.0,"y":0.0},)"
              R"("collar":{"bells":0},"spare":null,"naps":[],"meals":{}})");
    EXPECT_FALSE(FromJson<std::optional<Cat>>("null"));
}

TEST(Json, WrongFormsAreErrors) {
    // The large numbers each just miss their type or go far beyond it: 9223372036854775808 is one
    // over the 64-bit limit, and 1e39 is too big for a float.
    for (const char* text : {"", "[]", "{} x", R"({"is_asleep":1})", R"({"born":"3"})", R"({"born":3.5})",
                             R"({"born":null})", R"({"born":9223372036854775808})", R"({"weight":1e39})",
                             R"({"weight":1e999})", R"({"name":5})", R"({"naps":{}})", R"({"meals":[1]})"})
        EXPECT_THROW(FromJson<Cat>(text), JsonError) << text;

    // 2^32 would turn into 0 if cut to 32 bits. The message names the path to the member.
    EXPECT_THAT([] { FromJson<Cat>(R"({"collar":{"bells":4294967296}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("collar: bells: ")));
}

TEST(Json, ARepeatedNameKeepsTheLaterValueUnlessTheFirstIsAskedFor) {
    constexpr std::string_view Text = R"({"a":1,"b":{"c":2,"c":3},"a":{"d":4},"a":5})";
    EXPECT_EQ(Json::Parse(Text).ToText(), R"({"a":5,"b":{"c":3}})");

    std::vector<std::string> repeated;
    // Only the outermost object keeps its first value; the inner "c" still takes the later one.
    // Each repeat is listed, so three times "a" gives two entries.
    EXPECT_EQ(Json::ParseKeepingFirst(Text, repeated).ToText(), R"({"a":1,"b":{"c":3}})");
    EXPECT_THAT(repeated, testing::ElementsAre("a", "a"));
}

TEST(Json, DeepNestingIsRefused) {
    // Must end in an error that can be caught, not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(200'000, '[') + std::string(200'000, ']')), JsonError);
}

TEST(Json, AlwaysWritesValidText) {
    // A byte that isn't valid UTF-8 becomes the replacement character, and a number JSON can't
    // express becomes null.
    const Json json = Json::Map{{"bytes", "a\xff"}, {"at", Json::List{1, std::nan("")}}};
    EXPECT_EQ(json.ToText(), R"({"bytes":"a�","at":[1,null]})");
}

} // namespace
} // namespace lanternook
