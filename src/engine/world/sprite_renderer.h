#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lanternook {

/// A sprite in the world, at its own size in world units, about its node's pivot. With no sprite it draws nothing.
class SpriteRenderer : public Graphic {
public:
    /// The upright box around it in the world, whether or not it is drawn.
    Rect Bounds() const { return GetNode().ToWorld().Bounds(LocalBounds()); }
    Rect LocalBounds() const;

    void Draw(DrawList& list, const Affine& toScreen, float alpha) override;
    void Describe(Fields& fields) override;

    Sprite sprite;
};

} // namespace lanternook
