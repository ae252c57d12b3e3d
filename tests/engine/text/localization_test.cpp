/*
 * Checks that the languages' text tables match, that a change of language reaches listeners, and
 * that the system's language is recognised. A table is boiled down to an outline of keys and
 * placeholders, so tables can be compared without their wording.
 */
#include "engine/assets/content.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using LocalizationTest = EngineTest;

/// Each key of a table, followed by the placeholders of its text.
std::vector<std::string> Outline(Locale locale) {
    const std::string file = Format("text/{}.json", ToLower(EnumName(locale)));
    std::vector<std::string> outline;
    for (const auto& [key, text] : FromJson<OrderedMap<std::string>>(Content::Read(file))) {
        EXPECT_NE(text, "") << key;
        std::vector<std::string> placeholders;
        // "{0} of {1}" gives "{0}" and "{1}"; the search resumes one past each opening brace.
        for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
            placeholders.push_back(text.substr(open, text.find('}', open) - open + 1));
        // A translation may need the placeholders in another order, so their order is not
        // compared.
        std::ranges::sort(placeholders);
        outline.push_back(key + Join(placeholders, ""));
    }
    return outline;
}

TEST_F(LocalizationTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const std::vector<std::string> english = Outline(Locale::English);
    for (const Locale locale : Localization::Locales)
        EXPECT_THAT(Outline(locale), testing::ContainerEq(english)) << EnumName(locale);
}

TEST_F(LocalizationTest, ListenersReadTheNewLanguage) {
    std::vector<std::string> heard;
    Localization::Changed().Add(Unbound([&] { heard.push_back(Localization::Get("okKey")); }));
    // English is already selected at the start and Chinese is picked twice, so four calls make two
    // changes.
    for (const Locale locale : {Locale::English, Locale::Chinese, Locale::Chinese, Locale::English})
        Localization::Select(locale);
    EXPECT_THAT(heard, testing::ElementsAre("确定", "OK"));
    EXPECT_FALSE(Localization::Has("noSuchKey"));
}

TEST_F(LocalizationTest, FindsTheSystemLanguage) {
    // LANGUAGE lists choices by preference: Turkish is passed over for Japanese. "fry" must not be
    // taken for French by its first two letters, and what matches nothing falls back to English.
    for (const auto& [languages, locale] : {std::pair{"pt_BR.UTF-8", Locale::Portuguese},
                                            {"tr_TR:ja:de", Locale::Japanese},
                                            {"fry_NL", Locale::English},
                                            {"C", Locale::English}}) {
        setenv("LANGUAGE", languages, 1);
        EXPECT_EQ(Localization::SystemLocale(), locale) << languages;
    }
    unsetenv("LANGUAGE");
}

} // namespace
} // namespace lanternook
