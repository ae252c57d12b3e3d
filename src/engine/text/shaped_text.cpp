/*
 * Turns marked-up text into glyphs once, then cuts them into lines for whatever size and width is
 * asked. The constructor parses the markup, finds the breaks, shapes the characters and joins the
 * three by character index. Breaking lines only reads the result, and the lines are spans into the
 * glyphs, so they must not outlive the shaped text.
 */
#include "engine/text/shaped_text.h"

#include <linebreak.h>

namespace lanternook {
namespace {

using Break = ShapedText::Break;

// Cuts the text into runs that share a typeface. The whole text goes along with each run, so a
// glyph's character index counts from the start of the text and not of the run.
std::vector<Typeface::ShapedGlyph> ShapeByTypeface(std::span<const std::uint32_t> codes, Font font) {
    std::vector<Typeface::ShapedGlyph> glyphs;
    const int count = int(codes.size());
    for (int first = 0, end = 0; first < count; first = end) {
        Typeface& typeface = Typeface::For(font, codes[first]);
        while (end < count && &Typeface::For(font, codes[end]) == &typeface)
            ++end;
        typeface.Shape(codes, first, end - first, glyphs);
    }
    return glyphs;
}

std::vector<Break> FindBreaks(std::span<const std::uint32_t> codes, Font font) {
    std::vector<char> found(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), font == Font::Chinese ? "zh" : nullptr, found.data());
    std::vector<Break> breaks;
    for (const char kind : found)
        breaks.push_back(kind == LINEBREAK_MUSTBREAK    ? Break::Forced
                         : kind == LINEBREAK_ALLOWBREAK ? Break::Allowed
                                                        : Break::Never);
    return breaks;
}

// A single Cyrillic character raises the pitch of the whole text from 1.25 to 1.65, while the
// other fonts take 1.75 whatever the text holds.
float LinePitchOf(std::span<const std::uint32_t> codes, Font font) {
    constexpr float Latin = 1.25f;
    constexpr float Cyrillic = 1.65f;
    constexpr float Ideographic = 1.75f;
    if (font != Font::Latin)
        return Ideographic;
    return std::ranges::any_of(codes, [](std::uint32_t code) { return code >= U'Ѐ' && code <= U'ӿ'; }) ? Cyrillic
                                                                                                       : Latin;
}

} // namespace

ShapedText::ShapedText(std::string_view markup, Font font) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(markup);
    if (characters.empty())
        return;
    std::vector<std::uint32_t> codes;
    for (const MarkedCharacter& character : characters)
        codes.push_back(character.code);
    _linePitch = LinePitchOf(codes, font);
    // Breaks are found before control characters turn into spaces, or a newline would no longer
    // force one.
    const std::vector<Break> breaks = FindBreaks(codes, font);
    std::ranges::replace_if(
        codes, [](std::uint32_t code) { return code < ' '; }, ' ');

    const std::vector<Typeface::ShapedGlyph> shaped = ShapeByTypeface(codes, font);
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const int character = shaped[i].character;
        // Several glyphs may share a character, and one may cover several. For characters 0, 0, 2
        // in a text of three, the first glyph gets no break, the second the one after character 1,
        // and the last the one after character 2.
        const int next = i + 1 < shaped.size() ? shaped[i + 1].character : int(codes.size());
        _glyphs.push_back({shaped[i], characters[character], next > character ? breaks[next - 1] : Break::Never,
                           codes[character] == ' '});
    }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float size, float width) const {
    std::vector<Line> lines;
    for (std::span<const Glyph> rest = _glyphs; !rest.empty(); rest = rest.subspan(lines.back().glyphs.size()))
        lines.push_back(FirstLine(rest, size, width * Slack));
    return lines;
}

ShapedText::Line ShapedText::FirstLine(std::span<const Glyph> rest, float size, float width) {
    Line line;
    Line atLastBreak;
    float pen = 0;
    for (const Glyph& glyph : rest) {
        pen += glyph.Advance(size);
        // Blanks may hang over the edge, and a first glyph is taken however wide, so every line
        // makes progress. With glyphs 10 wide and room for 35, "ab cd" overflows at c and goes
        // back to "ab ", of width 20, while "abcdef" is split after c.
        if (!glyph.isBlank && pen > width && !line.glyphs.empty())
            return atLastBreak.glyphs.empty() ? Line{line.glyphs, line.width, true} : atLastBreak;
        line = {rest.first(line.glyphs.size() + 1), glyph.isBlank ? line.width : pen};
        if (glyph.breakAfter == Break::Forced)
            break;
        if (glyph.breakAfter == Break::Allowed)
            atLastBreak = line;
    }
    return line;
}

} // namespace lanternook
