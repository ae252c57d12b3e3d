// One pass over everything in content/, with every component of the game linked in.

#include "engine/assets/content.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/scene/prefab.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "engine/ui/canvas.h"
#include "game/levels/content/content_template.h"
#include "support/game_test.h"

#include <regex>
#include <set>

namespace lanternook {
namespace {

using AllContent = GameTest;

// Counts matches that do not overlap, as the search goes on behind each one: "%@ of %@" holds "%@"
// twice. The part must not be empty, since it would be found at the same place again and the loop
// would not end.
int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Tofu boxes are what a player would see of a character that no typeface has.
void ExpectDrawable(std::string_view text, std::string_view where) {
    // The markup is parsed first, so its tags are not tested as if they were drawn. A line break
    // needs no shape in a typeface and is let through.
    for (const MarkedCharacter& character : ParseMarkup(text))
        EXPECT_TRUE(character.code == '\n' || Typeface::CanDraw(character.code))
            << where << ": U+" << std::hex << std::uint32_t(character.code) << " in " << text;
}

TEST_F(AllContent, EveryTemplateLoadsAndEveryPopupIsListed) {
    const std::string popups = Content::Read("data/PopupScriptableObjectContainer.json");
    for (const std::string& path : Prefab::AllPaths()) {
        EXPECT_NO_THROW(Prefab::Named(path).Build()) << path;
        const std::vector<std::string> folders = Split(path, '/');
        // A popup's own template has the name of its folder, as in
        // "Popups/SignedOutPopup/SignedOutPopup". Other templates in such a folder only have to
        // build, and need not be listed.
        if (folders.front() == "Popups" && folders.at(1) == folders.back()) {
            // The quotes are part of the search, so a name does not pass because a longer one
            // contains it.
            EXPECT_THAT(popups, testing::HasSubstr('"' + folders.back() + '"'));
        }
    }
}

/// The canvases of a node and all below it that draw in an order of their own.
void CollectOrders(const Node& node, std::vector<std::pair<std::string, int>>& orders) {
    // Walks the tree from the top down and adds to the list it is given, so callers start with an
    // empty one.
    if (const Canvas* canvas = node.FindComponent<Canvas>())
        orders.emplace_back(node.name, canvas->order);
    for (int index = 0; index < node.ChildCount(); ++index)
        CollectOrders(node.Child(index), orders);
}

// An account's notice dims everything under it: only toasts and the phone's own dialogs and ads draw over the notices.
TEST_F(AllContent, NothingOfTheGameDrawsOverTheAccountsNotices) {
    // The comparison below is strict: a canvas at 90 itself already fails.
    constexpr int NoticeOrder = 90;
    const std::set<std::string, std::less<>> over{"Popups/AccountDeletedPopup/AccountDeletedPopup",
                                                  "Popups/DeletionRefusedPopup/DeletionRefusedPopup",
                                                  "Popups/SignedOutPopup/SignedOutPopup", "Prefabs/ToastMessage"};
    for (const std::string& path : Prefab::AllPaths()) {
        if (over.contains(path) || path.starts_with("device/"))
            continue;
        std::vector<std::pair<std::string, int>> orders;
        // The built tree is held by this statement alone. The pairs keep copies of the names, so
        // they can be used after it.
        CollectOrders(*Prefab::Named(path).Build(), orders);
        for (const auto& [name, order] : orders)
            EXPECT_LT(order, NoticeOrder) << path << ": " << name;
    }
}

TEST_F(AllContent, EveryTextCanBeDrawnAndIsWholeInEveryLanguage) {
    // English is the measure in both directions: each of its keys must be in the other table, and
    // the loop at the end refuses keys that English lacks.
    const Json english = Json::Parse(Content::Read("text/english.json"));
    for (const Locale locale : Localization::Locales) {
        SCOPED_TRACE(EnumName(locale));
        const Json table = Json::Parse(Content::Read(Format("text/{}.json", ToLower(EnumName(locale)))));
        for (const auto& [key, original] : english.Members()) {
            // The missing key is reported and skipped, so one gap does not hide the faults in the
            // texts after it.
            if (!table.Has(key)) {
                ADD_FAILURE() << "no text for " << key;
                continue;
            }
            const std::string& text = table[key].AsString();
            EXPECT_NE(text, "") << key;
            // A translation may move the "%@" marks but must have as many as the English text.
            // With one too few, a value would have no place to appear.
            EXPECT_EQ(Count(text, "%@"), Count(original.AsString(), "%@")) << key << ": " << text;
            ExpectDrawable(text, key);
        }
        for (const auto& [key, text] : table.Members())
            EXPECT_TRUE(english.Has(key)) << key << " is in no English text";
    }
}

TEST_F(AllContent, EveryCatHasItsNameAndStoryInEveryLanguage) {
    std::vector<std::string> sections;
    // Both the packages that ship with the game and the served ones are gathered. The prefix
    // "section" also takes in those named "sectionepic".
    for (const char* const folder : {"shipped", "served/development/Android"})
        for (const auto& file : std::filesystem::directory_iterator(Content::Path(folder)))
            if (file.path().filename().string().starts_with("section"))
                sections.push_back(Format("{}/{}", folder, file.path().filename().string()));
    // An empty list would let the loop below pass without having checked a single text.
    ASSERT_THAT(sections, testing::Not(testing::IsEmpty()));

    for (const std::string& path : sections) {
        SCOPED_TRACE(path);
        const ContentTemplate section = ContentTemplate::Read(Split(path, '/').back(), Content::Read(path));
        std::vector<std::string> languages;
        for (const SectionLocalization& texts : section.section->SectionLocalizations) {
            languages.push_back(texts.Language);
            for (const std::string& text : {texts.Header, texts.SectionInfo, texts.SectionObjectiveName}) {
                EXPECT_NE(text, "") << texts.Language;
                ExpectDrawable(text, texts.Language);
            }
        }
        std::vector<std::string> locales;
        for (const Locale locale : Localization::Locales)
            locales.emplace_back(EnumName(locale));
        // Compared as a whole and in any order, so a language that is missing, unknown or there
        // twice fails.
        EXPECT_THAT(languages, testing::UnorderedElementsAreArray(locales));
    }
}

// Gathers the names of the packages that the built-in values can ask for, from ordinary,
// legendary, daily and epic content, and then looks for each one on disk. A new kind of package
// has to be added to the list here, or its absence goes unseen.
TEST_F(AllContent, EveryLevelAndCatOfTheBuiltInDefaultsIsBaked) {
    std::vector<std::string> packages = Split(Remote().NewLevelSystemConfig.Section.Levels, ',');
    for (const auto& [order, section] : Remote().SectionParameters) {
        // Levels is one string with names between commas, and the section that holds them is a
        // package of its own.
        std::ranges::copy(Split(section.Levels, ','), std::back_inserter(packages));
        packages.push_back(Format("section_{}", section.SectionId));
    }
    for (const auto& [order, section] : Remote().LegendarySectionParameter)
        packages.push_back(Format("section_{}", section.SectionId));
    // Days and epic cats are numbered from zero, so a count of 3 asks for 0, 1 and 2.
    for (int day = 0; day < Remote().DailyGameCount; ++day)
        packages.push_back(Format("daily_level_{}", day));
    for (int epic = 0; epic < Remote().TotalEpicCatCount; ++epic)
        packages.push_back(Format("sectionepic_{}", epic));

    // One of the two folders is enough: a package is either shipped or served.
    for (const std::string& name : packages)
        EXPECT_TRUE(exists(Content::Path("shipped") / name) ||
                    exists(Content::Path("served/development/Android") / name))
            << name;
}

TEST_F(AllContent, EveryKeyThatTheCodeOrAScreenNamesHasAText) {
    // A key starts with a small letter, goes on with letters and digits and ends in "Key", as
    // "noConnectionToastMessageKey" does.
    const std::regex key("[a-z][A-Za-z0-9]*Key");
    for (const std::filesystem::path& folder : {std::filesystem::path(LANTERNOOK_CODE), Content::Path("screens")}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file())
                continue;
            // Splitting at the quotes gives the quoted strings and also the code between them.
            // Such code passes the pattern only if it is nothing but a key-like word. Keys put
            // together while the game runs are not found this way.
            for (const std::string& quoted : Split(Content::Read(file.path()), '"')) {
                // The plain check of the ending comes first, so the slower pattern runs on few
                // pieces.
                if (quoted.ends_with("Key") && std::regex_match(quoted, key)) {
                    EXPECT_TRUE(Localization::Has(quoted)) << quoted << " in " << file.path();
                }
            }
        }
    }
}

} // namespace
} // namespace lanternook
