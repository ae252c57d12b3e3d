#pragma once

#include "engine/text/text_format.h"
#include "engine/ui/graphic.h"

namespace lanternook {

enum class TextAlign { Center, Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

/// Text within its node's rectangle, on a canvas or in the world. It understands <color>, <mspace> and <u>, and takes
/// from the other fonts whatever its own lacks.
class Text : public Graphic {
public:
    const std::string& GetText() const;
    /// Shows this text from now on, in place of any key's.
    void SetText(std::string text);
    /// Shows the key's text, and follows the language.
    void SetKey(std::string key);
    /// The text as a reader would copy it: without tags or hidden characters.
    std::string VisibleText() const;

    /// The type size in use, after any shrinking.
    float FittedFontSize() const;

    /// The width of the text unwrapped, and its height at the node's present width, both at the full type size.
    Vec2 PreferredSize() const override;
    void Draw(DrawList& list, const Affine& toScreen, float alpha) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Font font = Font::Latin;
    TextStyle textStyle = TextStyle::Plain;
    TextAlign align = TextAlign::Center;
    /// With `autoSize`, the largest it may be.
    float fontSize = 56;
    /// Shrinks until it fits its rectangle. An axis on which the rectangle has no size sets no limit.
    bool autoSize = true;
    bool wrap = false;
    /// Added to the distance between lines, in hundredths of the font size.
    float lineSpacing = 0;
    int maxVisibleCharacters = 99999;

private:
    struct Cache;

    TextFormat CurrentFormat() const;
    /// Drops what no longer holds for the text and its font.
    Cache& FreshCache() const;

    std::string _text;
    std::string _key;
    /// Made when first needed, so a text that is never seen costs nothing.
    mutable std::shared_ptr<Cache> _cache;
};

} // namespace lanternook
