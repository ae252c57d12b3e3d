/*
 * Draws one sprite as a single quad, sized by the sprite and shifted so that the node's pivot lies
 * at the local origin.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<SpriteRenderer> Types;

} // namespace

Rect SpriteRenderer::LocalBounds() const {
    // A 2 by 4 sprite with its pivot at (0.5, 0.5) spans from (-1, -2) to (1, 2).
    const Vec2 corner = -sprite.Size() * GetNode().Pivot();
    return {corner, corner + sprite.Size()};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen, float alpha) {
    if (sprite)
        list.Quad(sprite, LocalBounds(), toScreen, GetColor().WithAlpha(GetAlpha() * alpha));
}

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
}

} // namespace lanternook
