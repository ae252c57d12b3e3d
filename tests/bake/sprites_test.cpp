/*
 * Writes small drawings into a scratch art folder, then either renders one directly or bakes the
 * folder and looks sprites up through the index, down to a pixel of a page. Edits between bakes
 * show whether stale output is replaced, and broken drawings whether the error says where the
 * fault lies. The atlas test works on plain images and needs no drawings.
 */
#include "bake/common/image_formats.h"
#include "bake/scratch_folder.h"
#include "bake/sprites/atlas.h"
#include "bake/sprites/render.h"
#include "bake/sprites/sprites.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pixels are packed as alpha, red, green, blue from the high byte down, so these are fully opaque.
constexpr std::uint32_t Red = 0xffff0000;
constexpr std::uint32_t Green = 0xff00ff00;

struct SpritesTest : testing::Test {
    SpritesTest() {
        WriteFile(folder / "art/palette.xml", R"(<palette ink="#000000" red="#ff0000" green="#00ff00"/>)");
        Draw("app/icon", "");
    }

    // Writes a 40 by 40 drawing, replacing one of the same name, which is how the tests make
    // edits.
    void Draw(const std::string& name, std::string_view body, std::string_view attributes = "") {
        WriteFile(folder / "art" / (name + ".svg"),
                  fmt::format(R"(<svg width="40" height="40" {}>{}</svg>)", attributes, body));
    }

    Image Rendered(std::string_view body, std::string_view attributes = "") {
        Draw("test/it", body, attributes);
        // Takes the first drawing of the group, so a test that calls this should put nothing else
        // under "test".
        return Render(ArtLibrary(folder / "art").LoadGroup("test").front());
    }

    nlohmann::json Bake() {
        // Bakes go to the same output folder within a test, so a later one meets what an earlier
        // one left behind.
        BakeSprites({.from = folder / "", .to = folder / "out"});
        return nlohmann::json::parse(ReadFile(folder / "out/sprites/index.json"));
    }

    /// The top left pixel of a sprite, found as the game finds it.
    std::uint32_t BakedPixel(const std::string& name) {
        // Bakes afresh on each call, so an edit made just before is already in the answer. The
        // rectangle starts with x, then y, while Row wants y first.
        const nlohmann::json index = Bake();
        const nlohmann::json& sprite = index.at("sprites").at(name);
        const std::string file = index["pages"].at(sprite["page"].get<int>())["file"];
        return DecodeWebP(ReadFile(folder / "out/sprites" / file)).Row(sprite["rect"][1])[sprite["rect"][0]];
    }

    ScratchFolder folder;
};

TEST_F(SpritesTest, TheIndexLeadsToEachVariantAndFollowsEditsToWhatItIncludes) {
    Draw("parts/tile", R"(<defaults colour="$ink"/><rect width="40" height="40" fill="$colour"/>)");
    // The variant sets face, the include hands it on as colour, and that overrides the part's
    // default of $ink. The variant with the empty name keeps the plain sprite name, and "go" is
    // joined on with an underscore.
    Draw("kit/tile", R"(<variant name="" face="$red"/><variant name="go" face="$green"/>
                        <include src="parts/tile" colour="$face"/>)",
         R"(data-slice="1,2,3,4")");

    EXPECT_EQ(BakedPixel("kit/tile"), Red);
    EXPECT_EQ(BakedPixel("kit/tile_go"), Green);
    EXPECT_EQ(Bake()["sprites"]["kit/tile"]["slice"], nlohmann::json({1, 2, 3, 4}));
    EXPECT_FALSE(Bake()["sprites"].contains("parts/tile"));

    // Edits just the included part. The file of kit/tile stays as it was, so the change must be
    // noticed through the include.
    Draw("parts/tile", R"(<rect width="40" height="40" fill="$colour-50"/>)");
    EXPECT_EQ(BakedPixel("kit/tile"), 0xffad1b2c);

    remove_all(folder / "art/kit");
    // This bake has to run before the next check, as it is what clears away the page of the
    // vanished group.
    EXPECT_FALSE(Bake()["sprites"].contains("kit/tile"));
    EXPECT_FALSE(exists(folder / "out/sprites/kit_0.webp"));
}

TEST_F(SpritesTest, AnOutlineKeepsItsWeightWhenItsShapeIsScaled) {
    const Image image =
        Rendered(R"(<rect width="4" height="4" at="10,10" scale="5"/>)", R"(stroke="$ink" stroke-width="4")");

    // The square grows from 4 to 20 and covers 10 to 30. Half of the unscaled outline, 2, is added
    // on each side, giving 8 to 32. An outline scaled along with it would have reached 0 to 40.
    EXPECT_EQ(image.VisibleBounds(), (PixelRect{8, 8, 24, 24}));
}

TEST_F(SpritesTest, ClothesCoverACatsBodyButNeitherItsHeadNorTheAirAroundIt) {
    // At scale 0.26 the green square is 104 pixels wide and covers the whole canvas, so whatever
    // is not green was kept clear by the clipping to the body.
    const Image image = Rendered(R"(<cat pose="stand" at="20,38" scale="0.26" stroke-width="0.5">
        <clothes><rect x="-200" y="-200" width="400" height="400" fill="$green"/></clothes></cat>)");

    EXPECT_EQ(image.Row(32)[20], Green);
    EXPECT_THAT(image.Row(11)[20], AllOf(testing::Ne(Green), testing::Gt(0xff000000)));
    EXPECT_EQ(image.Row(36)[2], 0);
}

TEST_F(SpritesTest, MistakesNameTheDrawingAndTheFault) {
    const std::array<std::string, 3> cases[]{
        {R"(<rect fill="$mauve"/>)", "", "$mauve is not in the palette"},
        {R"(<include src="parts/missing"/>)", "", "missing.svg"},
        {R"(<include src="app/icon" variant="big"/>)", "", "no variant \"big\""},
        {R"(<include src="test/broken"/>)", "", "includes itself"},
        {R"(<cat coat="tartan"/>)", "", "choose from biscuit"},
        {R"(<cat><boots/></cat>)", "", "no layer <boots>"},
        {"\n\n<g>", "", "broken.svg:3"},
        {"", R"(data-slice="20,0,20,0")", "leave a middle"},
    };
    for (const auto& [body, attributes, message] : cases) {
        Draw("test/broken", body, attributes);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("broken"), HasSubstr(message))));
    }
}

TEST(Atlas, EveryPictureKeepsAMarginOfItsOwnEdgeAcrossSeveralPages) {
    const std::vector<int> widths{1024, 1000, 1025, 3, 990, 1010, 517};
    std::vector<Image> pictures;
    for (const int width : widths) {
        Image& picture = pictures.emplace_back(width, 1001);
        for (int y = 0; y < picture.Height(); ++y) {
            // Gives each picture a colour of its own, so a pixel from a neighbour spoils the count
            // below. The widths fit in the lower 16 bits and leave alpha and red alone.
            std::ranges::fill(picture.Row(y), Red + width);
        }
    }

    const Atlas atlas = PackAtlas(std::move(pictures));

    EXPECT_GE(atlas.pages.size(), 3);
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const auto [pageIndex, rect] = atlas.places[index];
        const Image& page = atlas.pages[pageIndex];
        // Pictures up to 1024 wide get 8 pixels of repeated edge on each side, and wider ones
        // none. A picture 3 wide is thus checked over 19 pixels, along the outermost rows of its
        // margin.
        const int margin = widths[index] > 1024 ? 0 : 8;
        ASSERT_LE(std::max(page.Width(), page.Height()), 2048);
        ASSERT_EQ(rect.width, widths[index]);
        for (const int y : {rect.y - margin, rect.y + rect.height + margin - 1}) {
            const auto row = page.Row(y).subspan(rect.x - margin, rect.width + 2 * margin);
            EXPECT_EQ(std::ranges::count(row, Red + rect.width), std::ssize(row));
        }
    }
}

} // namespace
} // namespace bake
