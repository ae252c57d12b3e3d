// One pass over everything in content/, with every component of the game linked in.

#include "engine/assets/content.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/scene/prefab.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "support/game_test.h"

#include <regex>

namespace lanternook {
namespace {

using AllContent = GameTest;

TEST_F(AllContent, EveryTemplateLoadsAndEveryPopupIsListed) {
    const std::string popups = Content::Read("data/PopupScriptableObjectContainer.json");
    for (const std::string& path : Prefab::AllPaths()) {
        EXPECT_NO_THROW(Prefab::Named(path).Build()) << path;
        const std::vector<std::string> folders = Split(path, '/');
        if (folders.front() == "Popups" && folders.at(1) == folders.back()) {
            EXPECT_THAT(popups, testing::HasSubstr('"' + folders.back() + '"'));
        }
    }
}

TEST_F(AllContent, EveryTextCanBeDrawnAndIsWholeInEveryLanguage) {
    const Json english = Json::Parse(Content::Read("text/english.json"));
    for (const Locale locale : Localization::Locales) {
        Localization::Select(locale);
        for (const auto& [key, original] : english.Members()) {
            const std::string text = Localization::Get(key);
            EXPECT_EQ(Contains(text, "%@"), Contains(original.AsString(), "%@")) << EnumName(locale) << ' ' << key;
            for (const MarkedCharacter& character : ParseMarkup(text))
                EXPECT_TRUE(character.code == '\n' || Typeface::CanDraw(character.code)) << key << ": " << text;
        }
    }
}

TEST_F(AllContent, EveryLevelAndCatOfTheBuiltInDefaultsIsBaked) {
    std::vector<std::string> packages = Split(Remote().NewLevelSystemConfig.Section.Levels, ',');
    for (const auto& [order, section] : Remote().SectionParameters) {
        std::ranges::copy(Split(section.Levels, ','), std::back_inserter(packages));
        packages.push_back(Format("section_{}", section.SectionId));
    }
    for (const auto& [order, section] : Remote().LegendarySectionParameter)
        packages.push_back(Format("section_{}", section.SectionId));
    for (int day = 0; day < Remote().DailyGameCount; ++day)
        packages.push_back(Format("daily_level_{}", day));
    for (int epic = 0; epic < Remote().TotalEpicCatCount; ++epic)
        packages.push_back(Format("sectionepic_{}", epic));

    for (const std::string& name : packages)
        EXPECT_TRUE(exists(Content::Path("shipped") / name) ||
                    exists(Content::Path("served/development/Android") / name))
            << name;
}

TEST_F(AllContent, EveryKeyThatTheCodeNamesHasAText) {
    const std::regex key("[a-z][A-Za-z0-9]*Key");
    for (const auto& file : std::filesystem::recursive_directory_iterator(LANTERNOOK_CODE)) {
        if (!file.is_regular_file())
            continue;
        for (const std::string& quoted : Split(Content::Read(file.path()), '"')) {
            if (quoted.ends_with("Key") && std::regex_match(quoted, key)) {
                EXPECT_TRUE(Localization::Has(quoted)) << quoted << " in " << file.path();
            }
        }
    }
}

} // namespace
} // namespace lanternook
