#include "engine/text/text_painter.h"

#include "engine/text/distance_field.h"

namespace lanternook {
namespace {

/// One coat of ink over the whole text. Lengths are in ems.
struct Coat {
    /// How far it reaches beyond the outline, and how far it is moved down.
    float growth = 0;
    float drop = 0;
    /// An edge's own colour; a face's is multiplied by the text's.
    Color color;
    bool isFace = false;
};

constexpr Color Ink = Color::Hex(0x4b3236);
constexpr float FaceGrowth = 0.009f;
constexpr Coat Face{FaceGrowth, 0, White, true};

constexpr std::array<Coat, 4> Embossed(Color edge, Color shade) {
    // The light face is a little thinner and lower than the shaded one, which is left showing along the top.
    constexpr float Shadow = 0.01f;
    return {{{0.11f, 0.07f, edge},
             {0.11f, 0, edge},
             {FaceGrowth + Shadow / 2, 0, shade, true},
             {FaceGrowth - Shadow / 2, Shadow, White, true}}};
}

std::span<const Coat> CoatsOf(TextStyle style) {
    static constexpr Coat Plain[] = {Face};
    static constexpr Coat Outline[] = {{0.1f, 0, Ink}, Face};
    static constexpr Coat BoldOutline[] = {{0.135f, 0.07f, Ink}, {0.135f, 0, Ink}, Face};
    static constexpr Coat Underlay[] = {{0.03f, 0.07f, Color::Hex(0x2e1c38).WithAlpha(0.4f)}, Face};
    static constexpr auto Red = Embossed(Color::Hex(0x8c3a2e), Color::Hex(0xf4b3a8));
    static constexpr auto Green = Embossed(Color::Hex(0x2f6b3c), Color::Hex(0xbfdfa6));
    static constexpr auto Orange = Embossed(Color::Hex(0x94501c), Color::Hex(0xffd98f));
    static constexpr auto Purple = Embossed(Color::Hex(0x56366e), Color::Hex(0xd5bce4));
    static constexpr std::span<const Coat> All[] = {Plain, Outline, BoldOutline, Underlay, Red, Green, Orange, Purple};
    return All[int(style)];
}

Color ColorOf(const Coat& coat, const TextInk& ink, const MarkedCharacter& marks) {
    const float alpha = Clamp01(ink.color.a);
    // Edges overlap each other and lie under the face, so they fade sooner, or a fading text would turn dark.
    if (!coat.isFace)
        return coat.color.WithAlpha(coat.color.a * alpha * alpha * alpha);
    return coat.color * marks.color.value_or(ink.color.WithAlpha(1)) * White.WithAlpha(alpha);
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

/// `toScreen` takes ems from the pen.
void PaintGlyph(DrawList& list, const ShapedText::Glyph& glyph, float growth, Color color, const Affine& toScreen) {
    constexpr float SmoothingPixels = 4;
    const auto& [field, bounds] = glyph.typeface->PictureOf(glyph.id);
    if (!field)
        return;
    growth += glyph.typeface->Weight();
    // Only as much of the field as this coat can cover is drawn.
    const float spare = std::max(DistanceField::Reach - SmoothingPixels - growth * DistanceField::PixelsPerEm, 0.5f);
    list.Glyph({field.texture, Grown(field.pixels, -spare)}, Grown(bounds, -spare / DistanceField::PixelsPerEm),
               toScreen, color,
               {DistanceField::OutlineLevel - growth * DistanceField::SlopePerEm, DistanceField::SlopePerEm});
}

} // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextInk& ink, const Affine& transform) {
    const float size = layout.size;
    if (ink.color.a <= 0 || size <= 0)
        return;
    for (const Coat& coat : CoatsOf(ink.style)) {
        for (const auto& [glyph, pen, isTrailing] : layout.glyphs) {
            if (glyph->character >= ink.visibleCharacters)
                break;
            const Color color = ColorOf(coat, ink, glyph->marks);
            const Affine atPen = transform * Affine{{size, 0}, {0, size}, pen - Vec2{0, coat.drop * size}};
            const float cell = glyph->Advance(size) / size;
            const Vec2 offset = glyph->offset + Vec2{(cell - glyph->advance) / 2, 0};
            if (!glyph->isBlank)
                PaintGlyph(list, *glyph, coat.growth, color, atPen * Affine{.origin = offset});
            if (glyph->marks.isUnderlined && !isTrailing)
                list.Quad({}, Grown({{0, -0.2f}, {cell, -0.14f}}, coat.growth), atPen, color);
        }
    }
}

} // namespace lanternook
