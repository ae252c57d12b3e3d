/*
 * Draws and measures a text through a cache with three stages: the string to show, its shaped form
 * and its layout in a box. Every reader goes through `FreshCache`, which starts over when the
 * text, key, locale or font has changed, so setters and public fields need not report changes.
 * Format and box are compared later, in `Layout`, so resizing a node lays the text out again
 * without shaping it again.
 */
#include "engine/ui/text.h"

#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/text/text_painter.h"

namespace lanternook {
namespace {

const ComponentTypes<Text> Types;

/// In the order of `TextAlign`.
constexpr Vec2 Alignments[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 1},
                               {1, 1},       {0.5f, 0}, {0, 0},    {1, 0}};

} // namespace

struct Text::Cache {
    const ShapedText& Shaped() { return shaped ? *shaped : shaped.emplace(shown, font); }

    const TextLayout& Layout(const TextFormat& format, Vec2 box) {
        // The assignments inside the call record what this layout was made for, ready for the next
        // comparison.
        if (!layout || format != layoutFormat || box != layoutBox)
            layout.emplace(Shaped(), layoutFormat = format, layoutBox = box);
        return *layout;
    }

    std::string shown;
    /// What `shown` was looked up by, if it is a key's text.
    std::string key;
    Locale locale = Locale::English;
    Font font = Font::Latin;
    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    TextFormat layoutFormat;
    Vec2 layoutBox;
};

const std::string& Text::GetText() const {
    // The reference is to a member, so what it reads may change with a later change of text or
    // language.
    return _key.empty() ? _text : FreshCache().shown;
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    _key.clear();
}

void Text::SetKey(std::string key) {
    // `_text` is kept but ignored while there is a key; an empty key brings it back.
    _key = std::move(key);
}

std::string Text::VisibleText() const {
    return std::string(FirstCharacters(StripMarkup(GetText()), std::max(maxVisibleCharacters, 0)));
}

float Text::FittedFontSize() const {
    return FreshCache().Layout(CurrentFormat(), GetNode().Size()).size;
}

Vec2 Text::PreferredSize() const {
    const ShapedText& shaped = FreshCache().Shaped();
    const Vec2 unwrapped = TextLayout::Measure(shaped, CurrentFormat(), 0);
    // Only the height depends on wrapping. The width stays that of the unwrapped text, so it does
    // not depend on the node's present width.
    return {unwrapped.x, wrap ? TextLayout::Measure(shaped, CurrentFormat(), GetNode().Size().x).y : unwrapped.y};
}

void Text::Draw(DrawList& list, const Affine& toScreen, float alpha) {
    const Rect& rect = GetNode().LocalRect();
    const TextInk ink{textStyle, GetColor().WithAlpha(GetAlpha() * alpha), maxVisibleCharacters};
    // The layout's box starts at the origin, so it is moved to the rectangle's lower corner. A
    // text with no opacity is not even laid out.
    if (ink.color.a > 0)
        PaintText(list, FreshCache().Layout(CurrentFormat(), rect.Size()), ink, toScreen * Affine{.origin = rect.min});
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("key", _key);
    fields("font", font);
    fields("textStyle", textStyle);
    fields("align", align);
    fields("fontSize", fontSize);
    fields("autoSize", autoSize);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("maxVisibleCharacters", maxVisibleCharacters);
}

void Text::OnLoaded() {
    // A missing key fails on loading rather than when the text is first drawn.
    if (!_key.empty() && !Localization::Has(_key))
        throw ContentError(Format("There is no text with the key \"{}\"", _key));
}

TextFormat Text::CurrentFormat() const {
    // `TopLeft`, for instance, has the value 4 and picks {0, 1}.
    return {fontSize, autoSize, wrap, lineSpacing, Alignments[int(align)]};
}

Text::Cache& Text::FreshCache() const {
    if (!_cache)
        _cache = std::make_shared<Cache>();
    Cache& cache = *_cache;
    const Locale locale = Localization::Selected();
    // `shown` is compared only without a key, since a key's text is settled by key and locale.
    // Assigning a whole new `Cache` also empties `shaped` and `layout`, which were made from the
    // old string.
    if (cache.key != _key || cache.locale != locale || cache.font != font || (_key.empty() && cache.shown != _text))
        cache = {_key.empty() ? _text : Localization::Get(_key), _key, locale, font};
    return cache;
}

} // namespace lanternook
