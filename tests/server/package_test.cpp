/*
 * Checks how a level or section package is read from its zip, what makes it refused, and how the
 * package cache stores it. The tests start from a sound package, damage one thing in it and expect
 * a `ContentError` whose message names the fault, so a refusal for another reason does not pass.
 * The last test reads the game's own baked packages by the same path.
 */
#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/packages/package_cache.h"
#include "engine/storage/player_folder.h"
#include "game/levels/content/content_template.h"
#include "server/test_packages.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PackageTest = EngineTest;

TEST_F(PackageTest, ReadsALevelAndASection) {
    const LevelTemplate level = *ContentTemplate::Read("7", SoundPackage("7")).level;
    EXPECT_EQ(level.levelCatType, LevelCatType::DISAPPEARED);
    // Sizes are in units, not pixels: at 10 pixels per unit, a picture of 40 by 60 pixels is 4 by
    // 6.
    EXPECT_EQ(level.picture.Size(), (Vec2{4, 6}));
    ASSERT_EQ(level.cats.size(), 2);
    EXPECT_EQ(level.cats[0].image.Size(), (Vec2{1, 1}));
    EXPECT_EQ(level.cats[0].full.Size(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(level.cats[0].fullAt, (Vec2{-1, 1.5f}));
    EXPECT_EQ(level.cats[1].at, (Vec2{1, 0}));
    EXPECT_EQ(level.parts.at(0).name, "Boat+H+1+4+yoyo+");
    EXPECT_EQ(level.obstacles.at(0), (Rect{{0, 0.5f}, {2, 1.5f}}));

    const SectionInfo section = *ContentTemplate::Read("section_3", SoundPackage("section_3")).section;
    EXPECT_EQ(section.CatHolderSizeDelta, (Vec2{700, 710}));
    EXPECT_EQ(section.CatCollectionHolderPosition, (Vec2{0, 37}));
    EXPECT_EQ(section.GetSectionInfoText(), "section_3 info");
}

TEST_F(PackageTest, RefusesATemplateThatIsNotExactlyALevel) {
    struct Edit {
        std::string from, to, complaint;
    };
    // Each edit must find its text in the template, or the package stays sound, nothing is thrown
    // and the case fails. Replacing every "Level" changes the opening and closing tags alike, so
    // the XML stays well formed and the complaint is about the element.
    for (const Edit& edit : std::vector<Edit>{
             {"name=\"7\"", "name=\"8\"", "not named 7"},
             {"Level", "Section", "<Level> belongs"},
             {"</Level>", "", "malformed"},
             {"<Obstacle", "<Button script=\"Admin\"", "<Obstacle> belongs"},
             {"<Cat image", "<Part name=\"\" image", "needs cats"},
             {"at=\"1,0\"", "at=\"3,0\"", "inside the picture"},
             {"at=\"1,0\"", "at=\"nan,0\"", "\"at\""},
             {"pixelsPerUnit=\"10\"", "pixelsPerUnit=\"0\"", "too few pixels"},
             {"picture.webp", "../picture.webp", "no picture named"},
             {"DISAPPEARED", "MELTED", "levelCatType"},
             {"</Picture>", "<a><a><a><a><a><a><a/></a></a></a></a></a></a></Picture>", "too deeply"},
         }) {
        PackageFiles files = LevelFiles("7");
        files["7.xml"] = ReplaceAll(files["7.xml"], edit.from, edit.to);
        EXPECT_THAT([&] { ContentTemplate::Read("7", Zip(files)); },
                    ThrowsMessage<ContentError>(HasSubstr(edit.complaint)));
    }
}

TEST_F(PackageTest, RefusesAZipThatLiesAboutAFile) {
    PackageFiles files = LevelFiles("7");
    // Blanks after the root element are still good XML. They take the file past 65,535 bytes, so
    // the third byte of its size is in use.
    files["7.xml"] += std::string(100'000, ' ');
    const std::string sound = Zip(files);
    // The first record of the central directory is the template's.
    const std::size_t record = sound.find("PK\1\2");
    constexpr std::size_t Checksum = 16;
    constexpr std::size_t ThirdByteOfSize = 26;
    for (const std::size_t field : {Checksum, ThirdByteOfSize}) {
        std::string zip = sound;
        // Flips one bit: in the checksum it no longer matches the contents, and in the third byte
        // of the size the claim is off by 65,536 bytes.
        zip[record + field] ^= 1;
        EXPECT_THAT([&] { ContentTemplate::Read("7", zip); }, ThrowsMessage<ContentError>(HasSubstr("damaged")));
    }
}

TEST_F(PackageTest, APictureIsWithinTheBoundOfTheGamesOwnAndDecodedWhollyWhenAsked) {
    const auto read = [](const std::string& picture, PictureCheck check, const std::string& cat = Webp(10, 10)) {
        PackageFiles files = LevelFiles("7");
        files["picture.webp"] = picture;
        files["cat.webp"] = cat;
        ContentTemplate::Read("7", Zip(files), check);
    };
    // 4609 by 2 is only 9,218 pixels, so one long side is enough to be refused. 2800 by 4200 makes
    // 11,760,000 pixels, while the 10,500,000 of 2500 by 4200 pass below.
    for (const auto& [width, height] : {std::pair{8192, 7882}, {4609, 2}, {2800, 4200}})
        EXPECT_THAT([&] { read(WebpClaiming(width, height), PictureCheck::Header); },
                    ThrowsMessage<ContentError>(HasSubstr("too large")))
            << width << " x " << height;
    EXPECT_NO_THROW(read(WebpClaiming(2500, 4200), PictureCheck::Header, WebpClaiming(2000, 2000)));
    // The pictures of a package count together: 10,500,000 and 4,000,000 pixels pass above, but
    // 10,500,000 and 5,500,000 do not.
    EXPECT_THAT([&] { read(WebpClaiming(2500, 4200), PictureCheck::Header, WebpClaiming(2500, 2200)); },
                ThrowsMessage<ContentError>(HasSubstr("too large")));

    const std::string sound = Webp(40, 60);
    // In all three the header is whole and gives a fair size, so only the full decode can tell
    // them from a sound picture.
    for (const std::string& damaged : {WebpOfJunk(40, 60), WebpClaiming(40, 60), sound.substr(0, sound.size() - 8)}) {
        EXPECT_NO_THROW(read(damaged, PictureCheck::Header));
        EXPECT_THAT([&] { read(damaged, PictureCheck::Whole); },
                    ThrowsMessage<ContentError>(HasSubstr("picture.webp cannot be decoded")));
    }
    EXPECT_NO_THROW(read(sound, PictureCheck::Whole));
}

TEST_F(PackageTest, TheCacheKeepsOneVersionAndNoNameLeadsOutOfIt) {
    PackageCache::Store("7", 1, "old");
    PackageCache::Store("7", 2, "new");
    EXPECT_EQ(PackageCache::Find("7", 1), std::nullopt);
    EXPECT_EQ(PackageCache::Find("7", 2), "new");

    PackageCache::Store("../7", 1, "escaped");
    // Followed as a path, the name would have put the file here, outside the packages' own folder.
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder::CachePath() / "7"));
    // The first three would name the folder itself or its parent, and "8" was never stored.
    for (const char* name : {"", ".", "..", "8"})
        EXPECT_FALSE(PackageCache::Remove(name)) << name;
    // 7 is still there to remove, so none of the names above took it along.
    EXPECT_TRUE(PackageCache::Remove("7"));
}

TEST_F(PackageTest, EveryBakedPackageIsSound) {
    for (const char* folder : {"shipped", "served/development/Android"})
        for (const auto& file : std::filesystem::directory_iterator(Content::Path(folder)))
            EXPECT_NO_THROW(ContentTemplate::Read(file.path().filename(), Content::Read(file.path()))) << file;
}

} // namespace
} // namespace lanternook
