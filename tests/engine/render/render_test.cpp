/*
 * Records quads, clips, masks and text in a `DrawList`, draws it off screen and checks the colour
 * of single pixels. Test pictures are painted by a function, encoded as WebP and loaded as
 * textures, so they pass through the same decoding as content. `Capture` must follow the drawing
 * and come before `At`, which reads the last picture captured. `Offscreen::Submit` gives the
 * counts of draw calls and textures where a test is about cost and not about looks.
 */
#include "engine/assets/content.h"
#include "engine/core/screen.h"
#include "engine/render/letterbox.h"
#include "engine/render/texture.h"
#include "engine/storage/temporary_folder.h"
#include "engine/text/text_painter.h"
#include "engine/window/offscreen.h"
#include "support/engine_test.h"

#include <fstream>

#include <webp/encode.h>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Black = Color::Hex(0x000000);
constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);
// The whole screen of the fixture. Captured at this width, one unit is one pixel.
constexpr Rect Whole{{0, 0}, {200, 200}};

/// `paint` counts y from the top.
std::string Webp(int width, int height, const std::function<Color(int x, int y)>& paint) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Channels go from 0..1 to bytes, and the fraction is dropped: 0.5 gives 127.
            const Color color = paint(x, y) * 255;
            rgba.insert(rgba.end(),
                        {std::uint8_t(color.r), std::uint8_t(color.g), std::uint8_t(color.b), std::uint8_t(color.a)});
        }
    }
    std::uint8_t* bytes = nullptr;
    // Lossless, so that flat colours come back exactly and a pixel can be compared with what was
    // painted. The buffer belongs to the library, hence the copy and `WebPFree`.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &bytes);
    std::string webp(bytes, bytes + size);
    WebPFree(bytes);
    return webp;
}

Sprite Painted(int width, int height, const std::function<Color(int x, int y)>& paint) {
    return Sprite::Of(Texture::FromWebp(Webp(width, height, paint)));
}

Sprite Flat(Color color) {
    return Painted(16, 16, [color](int, int) { return color; });
}

// Compares red, green and blue but not alpha. The tolerance is about 7 steps of 255, enough for
// rounding and for the lost fraction in `Webp`.
MATCHER_P(Is, color, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03f;
}

class Rendering : public EngineTest {
protected:
    Rendering() {
        Screen::SetShape({.size = Whole.Size()});
        list.clearColor = Black;
    }

    void Capture() { _picture = Offscreen::Capture(list, int(Whole.Width())); }

    Bitmap _picture;

    Color At(int x, int y) const {
        // Drawing counts y from the bottom and the bitmap's rows from the top, so y = 0 is row 199
        // of 200.
        const std::uint8_t* const pixel = _picture.At(x, _picture.height - 1 - y);
        return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.f / 255);
    }

    DrawList list;
};

TEST_F(Rendering, PicturesAreUprightTintedAndBlendedWithoutFringes) {
    const Sprite large = Painted(601, 999, [](int x, int y) { return y > 500 ? Blue : x < 300 ? Red : Green; });
    // For the fringes: between the two columns lies half-clear white. If the black of the clear
    // pixels leaked in, the white behind would turn grey there, at (150, 25).
    const Sprite halfClear = Painted(2, 2, [](int x, int) { return x == 0 ? White : Black.WithAlpha(0); });
    list.Quad(large, Whole, {});
    // The quarter turn is anticlockwise around (50, 20), so the square covers x 30 to 50 and y 20
    // to 40. The point (40, 30) is thus inside it and (60, 30) is not.
    list.Quad(Flat(White), {{0, 0}, {20, 20}}, Affine::From({50, 20}, 90, {1, 1}), Red.WithAlpha(0.5f));
    list.Quad({}, {{100, 0}, {200, 50}}, {});
    list.Quad(halfClear, {{100, 0}, {200, 50}}, {});
    Capture();

    EXPECT_THAT(At(50, 150), Is(Red));
    EXPECT_THAT(At(150, 150), Is(Green));
    EXPECT_THAT(At(60, 30), Is(Blue));
    EXPECT_THAT(At(40, 30), Is(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(150, 25), Is(White));
}

TEST_F(Rendering, FineDetailIsAveragedWhenShrunk) {
    // Three columns fall on each pixel. A single sample would give pure black or white, and three
    // neighbouring points are checked so that no lucky one can pass.
    list.Quad(Painted(600, 600, [](int x, int) { return x % 2 ? White : Black; }), Whole, {});
    Capture();
    for (const int x : {100, 101, 102})
        EXPECT_THAT(At(x, 100), Is(White * 0.5f));
}

TEST_F(Rendering, ClipsNestMasksSliceAndOneImageCanOptOut) {
    Sprite frame = Painted(30, 30, [](int x, int) { return White.WithAlpha(x < 9 ? 0 : 1); });
    frame.slice = {10, 10, 10, 10};
    list.PushClip({{0, 0}, {150, 200}});
    // The sliced frame keeps its borders, so its clear strip ends at x = 9 and (15, 50) shows.
    // Stretched over 200 units, the strip would reach to 60.
    list.PushMask(frame, {{0, 0}, {200, 100}}, {}, 1);
    list.Quad({}, Whole, {}, Red);
    // Lifts the clip and the mask together: the green square lies outside both.
    list.PushUnmasked();
    list.Quad({}, {{180, 180}, {200, 200}}, {}, Green);
    // Removes the unmasked state and then the mask. The clip at x = 150 stays for what follows.
    list.Pop();
    list.Pop();
    // Not sliced this time, so the clear strip stretches to 9 / 30 of 150 = 45, between the points
    // at 40 and 60.
    list.PushMask(frame, {{0, 100}, {150, 150}}, {});
    list.Quad({}, Whole, {}, Blue);
    Capture();

    EXPECT_THAT(At(5, 50), Is(Black));
    EXPECT_THAT(At(15, 50), Is(Red));
    EXPECT_THAT(At(160, 50), Is(Black));
    EXPECT_THAT(At(190, 190), Is(Green));
    EXPECT_THAT(At(40, 125), Is(Black));
    EXPECT_THAT(At(60, 125), Is(Blue));
    EXPECT_THAT(At(60, 160), Is(Black));
}

TEST_F(Rendering, TheShineStaysOnItsSprite) {
    const Sprite lowerHalf = Painted(20, 20, [](int, int y) { return Red.WithAlpha(y < 10 ? 0 : 1); });
    list.Shine(lowerHalf, Whole, {}, 0.5f);
    Capture();
    // Green can only come from the shine, as the sprite is red. The next point lies in the clear
    // upper half, and the last one on the sprite but away from the band.
    EXPECT_GT(At(90, 80).g, 0.5f);
    EXPECT_THAT(At(110, 120), Is(Black));
    EXPECT_THAT(At(10, 80), Is(Black));
}

TEST_F(Rendering, BordersShrinkTogetherDownToNothing) {
    Sprite bar = Flat(White);
    bar.slice = {6, 0, 2, 0};
    // A bar without width must add nothing at all, not even an empty run.
    list.Sliced(bar, {{0, 0}, {0, 10}}, {});
    EXPECT_TRUE(list.Runs().empty());

    // The borders need 6 + 2 = 8 units but have 4, so both are halved to 3 and 1. They meet at x =
    // 3, and nothing is left for the middle.
    list.Sliced(bar, {{0, 0}, {4, 10}}, {});
    std::set<float> edges;
    for (const DrawList::Vertex& vertex : list.Vertices())
        edges.insert(vertex.position.x);
    EXPECT_THAT(edges, ElementsAre(0, 3, 4));
}

TEST_F(Rendering, SeparatePicturesShareDrawCallsButKeepTheirOrder) {
    for (int i = 0; i < 40; ++i) {
        const Affine cell{.origin = {float(i % 8) * 25, float(i / 8) * 25}};
        list.Quad({}, {{0, 0}, {20, 20}}, cell, Blue);
        // `Flat` makes a new texture each time, so forty separate pictures have to fit into one
        // draw call.
        list.Quad(Flat(i % 2 ? Red : Green), {{5, 5}, {15, 15}}, cell);
    }
    list.Quad({}, {{0, 0}, {20, 20}}, {}, White);
    Capture();

    EXPECT_THAT(At(10, 10), Is(White));
    EXPECT_THAT(At(30, 5), Is(Red));
    EXPECT_THAT(At(60, 10), Is(Green));
    // The blue squares can be drawn together, since none covers a picture of an earlier cell, and
    // so can the pictures. The white square hides the first cell's picture, so it has to come
    // after them in a third call.
    EXPECT_EQ(Offscreen::Submit(list).drawCalls, 3);
}

TEST_F(Rendering, PlainRectanglesAndWhatAClipLeavesWholeShareDrawCalls) {
    // Not opaque, as a plain rectangle is not.
    const Sprite red = Painted(16, 16, [](int x, int y) { return x == 15 && y == 0 ? Black.WithAlpha(0) : Red; });
    list.PushClip({{0, 0}, {100, 200}});
    list.Quad(red, {{10, 10}, {30, 30}}, {});
    // The only quad that crosses the clip's edge at x = 100. The one before it lies wholly inside
    // and can be drawn without the clip, together with what comes after `Pop`.
    list.Quad(red, {{90, 40}, {110, 60}}, {});
    list.Pop();
    list.Quad({}, {{10, 100}, {30, 120}}, {}, Blue);
    list.Quad(red, {{150, 10}, {170, 30}}, {});
    list.Quad({}, {{15, 15}, {25, 25}}, {}, Green);
    Capture();

    EXPECT_THAT(At(12, 12), Is(Red));
    EXPECT_THAT(At(20, 20), Is(Green));
    EXPECT_THAT(At(95, 50), Is(Red));
    EXPECT_THAT(At(105, 50), Is(Black));
    EXPECT_THAT(At(20, 110), Is(Blue));
    EXPECT_THAT(At(160, 20), Is(Red));
    EXPECT_EQ(Offscreen::Submit(list).drawCalls, 2);
}

TEST_F(Rendering, PicturesLoadWhenDrawnOrWarmedAndGoWithTheirLastSprite) {
    Sprite drawn = Flat(Red);
    Sprite warmed = Painted(600, 600, [](int, int) { return Green; });
    // Making a sprite loads nothing yet. Drawing loads one of them below, and `Warm` loads the
    // other without drawing it.
    EXPECT_EQ(Offscreen::Submit(list).textures, 0);

    list.Quad(drawn, Whole, {});
    warmed.Warm();
    EXPECT_EQ(Offscreen::Submit(list).textures, 2);

    list.Clear();
    drawn = warmed = {};
    // Textures may outlive their last sprite by some frames, hence the loop. It ends only when all
    // are gone, so a leak shows as a test that hangs.
    while (Offscreen::Submit(list).textures > 0)
        Offscreen::Finish();
}

TEST_F(Rendering, AtlasPagesKeepOnlyTheLevelsThatTheWindowSamples) {
    const TemporaryFolder folder;
    std::ofstream(folder / "page.webp", std::ios::binary)
        << Webp(256, 256, [](int x, int) { return x < 128 ? Red : Green; });
    const Sprite page = Sprite::Of(Texture::FromFile(folder / "page.webp", 256, 256));
    const Sprite picture = Painted(600, 600, [](int, int) { return Blue; });
    list.Quad(page, Whole, {});
    list.Quad(picture, {{0, 150}, {200, 200}}, {});

    // Four levels from 256 pixels, then the three below 128.
    constexpr std::size_t AllLevels = 256 * 256 * 4 * 85 / 64;
    // 85 / 64 is 1 + 1/4 + 1/16 + 1/64, and 21 / 16 is the same sum without its last term. The
    // difference is 262,144 bytes, exactly the level of 256 pixels.
    constexpr std::size_t Coarser = 128 * 128 * 4 * 21 / 16;
    std::vector<std::size_t> bytes;
    // At 100 pixels the page's finest level is not needed and goes. Back at 200 it has to return.
    for (const int width : {200, 100, 200}) {
        _picture = Offscreen::Capture(list, width);
        const float scale = float(width) / Whole.Width();
        EXPECT_THAT(At(int(50 * scale), int(50 * scale)), Is(Red)) << width;
        EXPECT_THAT(At(int(150 * scale), int(50 * scale)), Is(Green)) << width;
        EXPECT_THAT(At(int(100 * scale), int(180 * scale)), Is(Blue)) << width;
        bytes.push_back(Offscreen::Submit(list, width).textureBytes);
    }
    // Subtracting cancels what the blue picture takes, so only the page's levels are compared.
    EXPECT_EQ(bytes[0] - bytes[1], AllLevels - Coarser);
    EXPECT_EQ(bytes[2], bytes[0]);
}

TEST_F(Rendering, DamagedPicturesAndUnknownNamesAreReported) {
    EXPECT_THROW(Texture::FromWebp("not a picture"), ContentError);
    EXPECT_THROW(Sprite::Named("kit/no_such_thing"), ContentError);

    const std::string webp = Webp(64, 64, [](int x, int y) { return Color::Hex(x * y * 4099); });
    // Half a file still has its header, so it loads as a texture and fails only when its pixels
    // are decoded. Plain text is refused at once.
    const std::shared_ptr<Texture> damaged = Texture::FromWebp(webp.substr(0, webp.size() / 2));
    EXPECT_FALSE(damaged->CanBeDecoded());
    EXPECT_TRUE(Texture::FromWebp(webp)->CanBeDecoded());
    std::vector<Console::Severity> reports;
    Console::Written().Add(Unbound([&reports](Console::Severity severity, std::string_view text) {
        if (text.find("Cannot decode") != text.npos)
            reports.push_back(severity);
    }));
    list.Quad(Sprite::Of(damaged), Whole, {});
    list.Quad(Sprite::Named("kit/white"), {{0, 0}, {50, 50}}, {}, Green);
    Capture();
    // Drawing goes on without it: it is an error of the content, not of the game.
    EXPECT_THAT(reports, ElementsAre(Console::Severity::Error));
    EXPECT_THAT(At(25, 25), Is(Green));
    EXPECT_THAT(At(100, 100), Is(Black));
}

TEST_F(Rendering, TextHasAFaceInsideAnEdgeAndCanBePartlyHidden) {
    list.clearColor = Blue;
    const ShapedText text("<color=#f00><mspace=100>ll", Font::Latin);
    // The last 1 shows only the first of the two letters. With both, the sequence of colours below
    // would appear twice.
    PaintText(list, TextLayout(text, {.size = 100}, Whole.Size()), {TextStyle::Outline, White, 1}, {});
    Capture();

    std::vector<Color> across;
    for (int x = 0; x < 200; ++x)
        for (const Color color : {Blue, Color::Hex(0x4b3236), Red})
            if (testing::Value(At(x, 110), Is(color)) && (across.empty() || across.back() != color))
                across.push_back(color);
    EXPECT_THAT(across, ElementsAre(Blue, Color::Hex(0x4b3236), Red, Color::Hex(0x4b3236), Blue));
}

TEST_F(Rendering, AWindowOfAnyShapeShowsTheWholeScreenCentred) {
    const Letterbox wide({1000, 400});
    // The screen is square, so it gets 400 by 400 pixels with (1000 - 400) / 2 = 300 on either
    // side. Pixel 400 is then 100 pixels in, which is 50 units.
    EXPECT_EQ(wide.view, (Rect{{300, 0}, {700, 400}}));
    EXPECT_EQ(wide.ToScreen({400, 400}), (Vec2{50, 200}));
    // A tall window has its margins below and above, 100 pixels each, and two units share a pixel.
    EXPECT_EQ(Letterbox({100, 300}).ToPixel({200, 0}), (Vec2{100, 100}));
}

} // namespace
} // namespace lanternook
