/*
 * Checks text from markup to placed glyphs: parsing tags, choosing a typeface for each character,
 * breaking lines, laying them out and fitting the font size to a box. Line breaking is tested at
 * size 1, where widths count in ems. Fitting, measuring and following the selected language are
 * tested on a text component attached to a node.
 */
#include "engine/assets/content.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace lanternook {
namespace {

using testing::ElementsAreArray;

using Texts = EngineTest;

// Breaks at font size 1, so the width is in ems, and returns the characters of each line as code
// points.
std::vector<std::u32string> LinesOf(std::string_view markup, Font font, float widthInEms) {
    const ShapedText text(markup, font);
    std::vector<std::u32string> lines;
    for (const ShapedText::Line& line : text.BreakLines(1, widthInEms)) {
        lines.emplace_back();
        for (const ShapedText::Glyph& glyph : line.glyphs)
            lines.back() += glyph.marks.code;
    }
    return lines;
}

Text& MakeText(std::string words, Vec2 size) {
    Text& text = Node::Create("label").AddComponent<Text>();
    text.GetNode().SetSizeDelta(size);
    text.SetText(std::move(words));
    return text;
}

TEST_F(Texts, TagsNestAndAnythingElseIsText) {
    // Closing a colour brings back the one around it, so 猫 is red again and still underlined. The
    // third closing colour tag matches nothing and is ignored. The last byte begins a UTF-8
    // sequence that is cut short and becomes U+FFFD.
    const auto marked = ParseMarkup("<color=#f00>a<color=#00f><u>é</color>猫</u></color></color><mspace=24>1\xe7");
    ASSERT_EQ(marked.size(), 5u);
    EXPECT_EQ(marked[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(marked[2].color, Color::Hex(0xff0000));
    EXPECT_TRUE(marked[2].isUnderlined);
    EXPECT_FALSE(marked[3].color || marked[3].isUnderlined);
    EXPECT_EQ(marked[3].cellWidth, 24);
    EXPECT_EQ(marked[4].code, 0xfffdu);
    EXPECT_EQ(StripMarkup("1 < 2 <u>cats</u> <b> <color=loud> <"), "1 < 2 cats <b> <color=loud> <");
}

TEST_F(Texts, LinesBreakWhereEachScriptAllows) {
    // Spaces and newlines stay on the line they end. A box narrower than a letter still takes one
    // letter a line, so breaking cannot stall. Four full-width characters fit in 4.5 ems, but the
    // fourth moves down where a full stop or exclamation mark would otherwise begin the next line.
    const struct {
        const char* text;
        Font font;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"find the cats", Font::Latin, 4.5f, {U"find the ", U"cats"}},
        {"a\n\nb", Font::Latin, 99, {U"a\n", U"\n", U"b"}},
        {"mmm", Font::Latin, 0.1f, {U"m", U"m", U"m"}},
        {"ねこです。はい", Font::Japanese, 4.5f, {U"ねこで", U"す。はい"}},
        {"找到猫咪！好", Font::Chinese, 4.5f, {U"找到猫", U"咪！好"}},
        {"", Font::Latin, 1, {}},
    };
    for (const auto& [text, font, width, lines] : cases)
        EXPECT_THAT(LinesOf(text, font, width), ElementsAreArray(lines)) << text;
}

TEST_F(Texts, EveryFontBorrowsWhatItLacks) {
    for (const Font font : {Font::Latin, Font::Japanese, Font::Chinese})
        for (const char32_t character : std::u32string(U"aßЖね猫继"))
            EXPECT_TRUE(Typeface::For(font, character).Has(character));
    // Borrowing is for what a font lacks; this character has a different face in each of the two
    // fonts.
    EXPECT_NE(&Typeface::For(Font::Japanese, U'猫'), &Typeface::For(Font::Chinese, U'猫'));
    EXPECT_FALSE(Typeface::CanDraw(U'🐈'));
}

TEST_F(Texts, CyrillicLettersHaveAPrintFaceOfTheirOwnWhateverTheFont) {
    // Comfortaa's Cyrillic is cursive: its т reads as a Latin m. Its digits, Latin and punctuation stay.
    const ShapedText title("Уровень 12 — 3/19 Lanternook", Font::Latin);
    const std::span<const ShapedText::Glyph> glyphs = title.BreakLines(1, 99).at(0).glyphs;
    const Typeface* const cyrillic = glyphs.front().typeface;
    const Typeface* const latin = &Typeface::For(Font::Latin, U'm');
    EXPECT_NE(cyrillic, latin);
    for (const ShapedText::Glyph& glyph : glyphs) {
        const bool isCyrillic = glyph.marks.code >= U'Ѐ' && glyph.marks.code <= U'ӿ';
        EXPECT_EQ(glyph.typeface, isCyrillic ? cyrillic : latin) << std::hex << std::uint32_t(glyph.marks.code);
    }
    // A cat's Russian name is drawn in it in every language's font, and so is the Russian row of the language list.
    for (const Font font : {Font::Japanese, Font::Chinese})
        for (const char32_t letter : std::u32string(U"типЁё"))
            EXPECT_EQ(&Typeface::For(font, letter), cyrillic) << int(font);
}

TEST_F(Texts, TheGamesLineSpacingLeavesEveryScriptReadable) {
    for (const auto& [words, font] :
         {std::pair{"кот\nкот", Font::Latin}, {"猫\n猫", Font::Japanese}, {"猫\n猫", Font::Chinese}}) {
        const ShapedText text(words, font);
        const TextLayout layout(text, {.size = 100, .lineSpacing = -40}, {});
        // Pen positions fall from line to line, so first minus last is the distance between the
        // baselines, about 1.3 times the size in each script.
        EXPECT_NEAR(layout.glyphs.front().pen.y - layout.glyphs.back().pen.y, 130, 6) << words;
    }
}

TEST_F(Texts, AutoSizeOnlyShrinksAndNeverSplitsAWord) {
    Text& text = MakeText("Herzlichen Glückwunsch", {2000, 500});
    EXPECT_EQ(text.FittedFontSize(), text.fontSize);

    const Vec2 preferred = text.PreferredSize();
    text.GetNode().SetSizeDelta(preferred);
    EXPECT_EQ(text.FittedFontSize(), text.fontSize);
    // Without wrapping the width decides, and the height of 0 is not held against the text.
    text.GetNode().SetSizeDelta({preferred.x / 2, 0});
    EXPECT_NEAR(text.FittedFontSize(), text.fontSize / 2, 0.5f);

    text.wrap = true;
    text.GetNode().SetSizeDelta({preferred.x / 3, 5000});
    // The longer word takes about 0.54 of the full width, so a box of one third holds it at 0.333
    // / 0.54, or 0.62 of the size.
    EXPECT_NEAR(text.FittedFontSize(), text.fontSize * 0.62f, 3);
    // Measured at the full size, where more than two lines are needed; at the fitted size two
    // would do.
    EXPECT_GT(text.PreferredSize().y, 2 * preferred.y);
}

TEST_F(Texts, NoWordIsLeftAloneUnderAFullLine) {
    const auto layOut = [](std::string_view words, Font font, float ems, float alignment) {
        const ShapedText text(words, font);
        const TextLayout layout(text, {.size = 1, .alignment = {alignment, 1}}, {ems, 0});
        std::vector<std::u32string> lines;
        for (std::optional<float> baseline; const TextLayout::PlacedGlyph& placed : layout.glyphs) {
            // An empty optional differs from every number, so the first glyph opens the first
            // line.
            if (baseline != placed.pen.y)
                lines.emplace_back();
            baseline = placed.pen.y;
            lines.back() += placed.glyph->marks.code;
        }
        return lines;
    };
    // Fourteen characters would fit on the first line and leave the last two on their own. Centred lines are evened
    // out; others give up only what the last line needs.
    const std::u32string tap = U"点一下眼睛，就能慢慢看遍整幅图。";
    // Of the 16 characters, centring puts 8 on each line; the other alignments move one more down
    // and split them 13 and 3.
    for (const auto& [alignment, firstLine] : {std::pair{0.f, 13}, {0.5f, 8}, {1.f, 13}}) {
        EXPECT_THAT(layOut("点一下眼睛，就能慢慢看遍整幅图。", Font::Chinese, 15.5f, alignment),
                    ElementsAreArray({tap.substr(0, firstLine), tap.substr(firstLine)}))
            << alignment;
    }
    // Left alone only when no narrower box keeps the count of lines.
    EXPECT_THAT(layOut("find the cats", Font::Latin, 4.5f, 0), ElementsAreArray({U"find the ", U"cats"}));
    // A last line of several words keeps its ragged edge.
    EXPECT_THAT(layOut("find the cats and more", Font::Latin, 9, 0),
                ElementsAreArray({U"find the cats ", U"and more"}));
}

TEST_F(Texts, AFixedWidthCounterKeepsItsWidth) {
    // Two cells of 24 make 48 whatever the digits' own widths, so a changing counter does not
    // shift.
    EXPECT_FLOAT_EQ(MakeText("<mspace=24>11</mspace>", {}).PreferredSize().x, 48);
    EXPECT_FLOAT_EQ(MakeText("<mspace=24>00</mspace>", {}).PreferredSize().x, 48);
}

TEST_F(Texts, VisibleTextCountsCharactersNotBytesOrTags) {
    // Counting bytes would show one kana, as each takes three; counting tags would use up the
    // limit on the opening one.
    Text& text = MakeText("<u>ねこ</u>です", {});
    text.maxVisibleCharacters = 3;
    EXPECT_EQ(text.VisibleText(), "ねこで");
}

TEST_F(Texts, AKeyFollowsTheLanguageUntilATextReplacesIt) {
    Text& text = MakeText("", {});
    text.SetKey("consentFormAcceptKey");
    const float englishWidth = text.PreferredSize().x;
    Localization::Select(Locale::Russian);
    EXPECT_EQ(text.GetText(), Localization::Get("consentFormAcceptKey"));
    EXPECT_NE(text.PreferredSize().x, englishWidth);

    text.SetText("7");
    Localization::Select(Locale::German);
    EXPECT_EQ(text.GetText(), "7");

    // Setting an unknown key does not throw; loading the text does.
    text.SetKey("noSuchKey");
    EXPECT_THROW(text.OnLoaded(), ContentError);
}

} // namespace
} // namespace lanternook
