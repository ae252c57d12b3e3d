#pragma once

#include "engine/render/sprite.h"
#include "engine/text/text_format.h"

#include <span>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace lanternook {

/// One font file: it shapes characters into glyphs, and makes each glyph's picture the first time it is drawn. Lengths
/// are in ems.
class Typeface {
public:
    struct Design {
        const char* file = nullptr;
        /// Added all round every stroke, so that the typefaces look equally bold.
        float weight = 0;
        /// Room after every glyph, for the weight to grow into.
        float tracking = 0;
    };

    struct ShapedGlyph {
        Typeface* typeface = nullptr;
        unsigned id = 0;
        /// The index of the character that it stands for.
        int character = 0;
        Vec2 offset;
        float advance = 0;
    };

    struct Picture {
        /// Empty for a glyph with no ink.
        Sprite field;
        Rect bounds;
    };

    /// The first of a font's typefaces that has the character, or its first of all. Each is opened when first needed.
    static Typeface& For(Font font, char32_t character);
    /// Whether any typeface has the character.
    static bool CanDraw(char32_t character) { return For(Font::Latin, character).Has(character); }

    /// Throws `ContentError` when the file is missing or no font.
    explicit Typeface(const Design& design);

    bool Has(char32_t character) const;
    float Weight() const { return _design.weight; }
    /// Appends the glyphs for `count` characters of a text from `first`.
    void Shape(std::span<const std::uint32_t> text, int first, int count, std::vector<ShapedGlyph>& glyphs);
    const Picture& PictureOf(unsigned glyph);

private:
    Design _design;
    std::shared_ptr<FT_LibraryRec_> _library;
    /// The library's to free.
    FT_FaceRec_* _face = nullptr;
    std::shared_ptr<hb_font_t> _shaper;
    std::unordered_map<unsigned, Picture> _pictures;
};

} // namespace lanternook
