/*
 * Reads the baked section packages back from where they are delivered and checks their names,
 * texts and portraits against a list of expected packages written out here. A second test bakes
 * one section twice in a scratch folder and compares the results.
 */
#include "bake/common/image_formats.h"
#include "bake/common/package.h"
#include "bake/scratch_folder.h"
#include "bake/sections/sections.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace bake {
namespace {

using Listing = std::vector<std::pair<std::string, Delivery>>;

// Gives 45 entries: 1 + 13 + 11 + 20. The name section_10000 comes twice, once shipped and once
// served, so a name alone does not identify a package.
Listing ExpectedPackages() {
    Listing packages{{"section_10000", Delivery::Shipped}};
    for (int id = 0; id <= 12; ++id) {
        packages.emplace_back(fmt::format("section_{}", id), id <= 4 ? Delivery::Shipped : Delivery::Served);
    }
    for (int id = 10000; id <= 10010; ++id) {
        packages.emplace_back(fmt::format("section_{}", id), Delivery::Served);
    }
    for (int order = 0; order < 20; ++order) {
        packages.emplace_back(fmt::format("sectionepic_{}", order), Delivery::Served);
    }
    return packages;
}

void ExpectEveryText(pugi::xml_node section) {
    std::vector<std::string> languages;
    std::set<std::string> stories;
    for (const pugi::xml_node texts : section.children("Localization")) {
        languages.emplace_back(texts.attribute("language").value());
        stories.emplace(texts.attribute("info").value());
        // pugixml gives an empty text for an attribute that is absent, so this catches both
        // missing and blank fields.
        for (const char* field : {"header", "info", "objectiveName"}) {
            EXPECT_STRNE(texts.attribute(field).value(), "") << languages.back() << ' ' << field;
        }
    }
    EXPECT_THAT(languages, testing::ElementsAre("English", "French", "German", "Japanese", "Chinese", "Portuguese",
                                                "Russian", "Spanish"));
    // The set drops repeats, so two languages sharing one info text, such as an untranslated copy,
    // make it smaller than the list.
    EXPECT_EQ(stories.size(), languages.size());
}

void ExpectToFitARoundHolder(const Image& portrait) {
    ASSERT_EQ(portrait.Width(), portrait.Height());
    const double radius = portrait.Width() / 2.0;
    double reach = 0;
    for (int y = 0; y < portrait.Height(); ++y) {
        const auto row = portrait.Row(y);
        for (int x = 0; x < std::ssize(row); ++x) {
            reach = AlphaOf(row[x]) > 0 ? std::max(reach, std::hypot(x - radius, y - radius)) : reach;
        }
    }
    // A portrait 200 wide must reach between 80 and 101 pixels from its middle. A filled square
    // would reach about 141, and a blank picture 0.
    EXPECT_THAT(reach / radius, testing::AllOf(testing::Gt(0.8), testing::Lt(1.01)));
}

TEST(Sections, EachIsDeliveredWhereTheGameLooksWithItsPortraitAndEveryLanguage) {
    for (const auto& [name, delivery] : ExpectedPackages()) {
        SCOPED_TRACE(name);
        const PackageFiles files = ReadPackage(LANTERNOOK_BAKED / PackagePath(name, delivery));
        pugi::xml_document document;
        // A failed ASSERT here leaves the whole test, so the packages after this one go unchecked.
        ASSERT_TRUE(document.load_string(files.at(name + ".xml").c_str()));
        const pugi::xml_node section = document.child("Section");

        EXPECT_EQ(section.attribute("name").value(), name);
        EXPECT_FALSE(section.attribute("delivery"));
        ExpectEveryText(section);
        ExpectToFitARoundHolder(DecodeWebP(files.at(section.attribute("image").value())));
    }
}

TEST(Sections, BakingOneAgainGivesTheSameBytes) {
    const ScratchFolder folder;
    const Path sources = LANTERNOOK_SOURCES;
    // The art is linked, not copied. The scratch folder's remove_all deletes the link and does not
    // follow it into the sources.
    create_directory_symlink(sources / "art", folder / "art");
    for (const char* file : {"sections/section_1.svg", "sections/section_1.xml"}) {
        WriteFile(folder / file, ReadFile(sources / file));
    }

    BakeSections({.from = folder / "", .to = folder / "first"});
    BakeSections({.from = folder / "", .to = folder / "second"});

    EXPECT_TRUE(ReadFile(folder / "first/shipped/section_1") == ReadFile(folder / "second/shipped/section_1"));
}

} // namespace
} // namespace bake
