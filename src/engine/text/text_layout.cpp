#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

namespace lanternook {
namespace {

using Lines = std::vector<ShapedText::Line>;

// In ems. The baseline lies so that a word in small letters with a capital looks centred in its line.
constexpr float LineHeight = 1.15f;
constexpr float BaselineDepth = LineHeight / 2 + 0.36f;
/// Auto-sizing gives up at this fraction of the full size.
constexpr float SmallestScale = 0.2f;

/// Lines never come closer than the type size, so a spacing meant for a taller script does no harm.
float LinePitch(const ShapedText& text, const TextFormat& format) {
    return std::max(text.LinePitch() + format.lineSpacing / 100, 1.f);
}

Lines Break(const ShapedText& text, const TextFormat& format, float size, float width) {
    return text.BreakLines(size, format.wrap && width > 0 ? width : std::numeric_limits<float>::infinity());
}

Vec2 Extent(const Lines& lines, float pitch, float size) {
    if (lines.empty())
        return {};
    return {std::ranges::max(lines, {}, &ShapedText::Line::width).width,
            size * (LineHeight + float(lines.size() - 1) * pitch)};
}

bool IsWithin(float length, float room) {
    return room <= 0 || length <= room * ShapedText::Slack;
}

bool KeepsWordsWhole(const Lines& lines) {
    return std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
}

/// The value nearest to `bad` that is still good enough.
float Bisect(float good, float bad, const auto& isGood) {
    constexpr int Steps = 8;
    for (int step = 0; step < Steps; ++step) {
        const float middle = (good + bad) / 2;
        (isGood(middle) ? good : bad) = middle;
    }
    return good;
}

float FittingSize(const ShapedText& text, const TextFormat& format, Vec2 box) {
    const auto fits = [&](float size) {
        const Lines lines = Break(text, format, size, box.x);
        const Vec2 extent = Extent(lines, LinePitch(text, format), size);
        return KeepsWordsWhole(lines) && IsWithin(extent.x, box.x) && IsWithin(extent.y, box.y);
    };
    return !format.autoSize || fits(format.size) ? format.size : Bisect(format.size * SmallestScale, format.size, fits);
}

/// A last line that could not be split again: one word, or one character of a script without spaces.
bool EndsAlone(const Lines& lines) {
    const std::span<const ShapedText::Glyph> last = lines.back().glyphs;
    return !last.empty() && std::ranges::none_of(last.first(last.size() - 1), [](const ShapedText::Glyph& glyph) {
        return glyph.breakAfter != ShapedText::Break::Never;
    });
}

/// Centred lines are evened out. Others only take a word down from the line above when their last would be alone.
Lines BalancedLines(const ShapedText& text, const TextFormat& format, float size, float width) {
    Lines lines = Break(text, format, size, width);
    const bool isCentred = format.alignment.x == 0.5f;
    if (lines.size() < 2 || (!isCentred && !EndsAlone(lines)))
        return lines;
    const auto keepsTheLines = [&](const Lines& tried) {
        return tried.size() == lines.size() && KeepsWordsWhole(tried);
    };
    const float narrowest =
        Bisect(width, width / 2, [&](float narrower) { return keepsTheLines(Break(text, format, size, narrower)); });
    if (isCentred)
        return Break(text, format, size, narrowest);
    if (EndsAlone(Break(text, format, size, narrowest)))
        return lines;
    const float widest = Bisect(narrowest, width, [&](float wider) {
        const Lines tried = Break(text, format, size, wider);
        return keepsTheLines(tried) && !EndsAlone(tried);
    });
    return Break(text, format, size, widest);
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Vec2 box)
    : size(FittingSize(text, format, box)) {
    const Lines lines = BalancedLines(text, format, size, box.x);
    lineCount = int(lines.size());
    const float height = Extent(lines, LinePitch(text, format), size).y;
    float baseline = (box.y - height) * format.alignment.y + height - BaselineDepth * size;
    for (const ShapedText::Line& line : lines) {
        const float start = (box.x - line.width) * format.alignment.x;
        float x = 0;
        for (const ShapedText::Glyph& glyph : line.glyphs) {
            glyphs.push_back({&glyph, {start + x, baseline}, glyph.isBlank && x >= line.width});
            x += glyph.Advance(size);
        }
        baseline -= LinePitch(text, format) * size;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    return Extent(Break(text, format, format.size, width), LinePitch(text, format), format.size);
}

} // namespace lanternook
