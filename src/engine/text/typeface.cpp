/*
 * Chooses a typeface for each character, shapes runs of text with HarfBuzz, and draws glyphs
 * through FreeType into distance fields on a shared sheet. Shaping needs no pictures; a glyph's is
 * made when first asked for and then kept by its typeface. Both libraries open the same face of
 * the same file, so the glyph ids that shaping yields are the ones FreeType loads.
 */
#include "engine/text/typeface.h"

#include "engine/assets/content.h"
#include "engine/core/global.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/localization.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace lanternook {
namespace {

// The values index both the designs and the open typefaces, so the order here and in `Designs`
// must match.
enum Family { Comfortaa, Maruberi, MicroHei, NanumSquareRound, FamilyCount };

constexpr Typeface::Design Designs[FamilyCount] = {
    {.file = "Comfortaa-Bold.ttf", .weight = 0.006f, .tracking = 0.005f},
    {.file = "MTLmr3m.ttf", .weight = 0.003f, .tracking = 0.02f},
    {.file = "wqy-microhei.ttc", .weight = 0.005f, .tracking = 0.03f},
    {.file = "NanumSquareRoundB.ttf", .weight = 0.004f, .tracking = 0.01f},
};

constexpr int SheetSide = 1024;
// HarfBuzz gives positions as whole numbers, so the em is cut finely: an advance of 2048 reads
// back as 0.5.
constexpr int ShaperUnitsPerEm = 4096;

// Typefaces are built in place and stay there, since shaped glyphs point to them and runs are told
// apart by address. If opening one throws, its slot stays empty and the next call tries again.
struct OpenTypefaces {
    Typeface& Get(Family family) {
        std::optional<Typeface>& typeface = all[family];
        return typeface ? *typeface : typeface.emplace(Designs[family]);
    }

    std::optional<Typeface> all[FamilyCount];
};

/// The sheet that new glyphs of every typeface go on.
struct GlyphSheet {
    Sprite Add(Bitmap field) {
        auto place = room.Add(field.width, field.height);
        // A full sheet is replaced together with its packer, as places in the one mean nothing on
        // the other.
        if (!place) {
            *this = {};
            place = room.Add(field.width, field.height);
        }
        const auto [x, y] = place.value();
        const Rect pixels{{float(x), float(y)}, {float(x + field.width), float(y + field.height)}};
        texture->Paste({x, y, std::move(field)});
        return {texture, pixels};
    }

    std::shared_ptr<Texture> texture = Texture::Sheet(SheetSide, SheetSide, 1);
    ShelfPacker room{SheetSide};
};

bool IsCyrillic(char32_t character) {
    return character >= U'Ѐ' && character <= U'ԯ';
}

} // namespace

Typeface& Typeface::For(Font font, char32_t character) {
    OpenTypefaces& open = Global<OpenTypefaces>();
    // Comfortaa's Cyrillic is cursive, and a Russian player reads its т as m and its и as u. These print forms are as
    // round, and sit beside its digits, which stay Comfortaa's, as do Latin letters, in every language.
    if (IsCyrillic(character) && open.Get(NanumSquareRound).Has(character))
        return open.Get(NanumSquareRound);
    // The Latin font follows the selected locale, so the same ideograph may come from Maruberi in
    // Japanese and from MicroHei otherwise. Text that is already shaped keeps the typefaces it
    // got.
    const bool isJapanese = font == Font::Latin ? Localization::Selected() == Locale::Japanese : font == Font::Japanese;
    const auto order =
        isJapanese ? std::array{Comfortaa, Maruberi, MicroHei} : std::array{Comfortaa, MicroHei, Maruberi};
    // Spaces and control characters go to the first typeface unasked. A character that none has
    // ends up there too, which is why `CanDraw` asks the result again.
    for (const Family family : order)
        if (character <= ' ' || open.Get(family).Has(character))
            return open.Get(family);
    return open.Get(Comfortaa);
}

Typeface::Typeface(const Design& design) : _design(design) {
    const std::string path = Content::Path("fonts") / design.file;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Held before the face is opened, so the library is freed even when the constructor throws.
    _library.reset(library, FT_Done_FreeType);
    if (FT_New_Face(library, path.c_str(), 0, &_face) != 0)
        throw ContentError("Cannot read the font " + path);
    FT_Set_Pixel_Sizes(_face, 0, DistanceField::PixelsPerEm);

    hb_blob_t* const file = hb_blob_create_from_file(path.c_str());
    hb_face_t* const face = hb_face_create(file, 0);
    _shaper.reset(hb_font_create(face), hb_font_destroy);
    hb_font_set_scale(_shaper.get(), ShaperUnitsPerEm, ShaperUnitsPerEm);
    // The font keeps its own reference to the face, and the face to the file, so these can be let
    // go.
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper.get(), character, &glyph);
}

void Typeface::Shape(std::span<const std::uint32_t> text, int first, int count, std::vector<ShapedGlyph>& glyphs) {
    // A ligature could be neither typed out letter by letter nor coloured in part.
    constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), text.data(), int(text.size()), first, count);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < length; ++i) {
        const Vec2 offset = Vec2{float(positions[i].x_offset), float(positions[i].y_offset)} / ShaperUnitsPerEm;
        const float advance = float(positions[i].x_advance) / ShaperUnitsPerEm;
        // Half the tracking goes before the glyph and half after. At a tracking of 0.005, an
        // advance of 0.5 becomes 0.505 and the glyph moves right by 0.0025.
        glyphs.push_back({this, infos[i].codepoint, int(infos[i].cluster), offset + Vec2{_design.tracking / 2, 0},
                          advance + _design.tracking});
    }
}

const Typeface::Picture& Typeface::PictureOf(unsigned glyph) {
    // The entry is made before loading, so a glyph that fails or has no ink keeps an empty picture
    // and is not tried again. References into the map survive later insertions.
    const auto [entry, isNew] = _pictures.try_emplace(glyph);
    if (isNew && FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        DistanceField field = DistanceField::Of(*_face->glyph);
        if (!field.bitmap.bytes.empty())
            entry->second = {Global<GlyphSheet>().Add(std::move(field.bitmap)), field.bounds};
    }
    return entry->second;
}

} // namespace lanternook
