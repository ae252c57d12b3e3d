#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"

#include <array>
#include <span>
#include <vector>

namespace lanternook {

/// One frame, written down back to front in virtual screen pixels. It knows nothing of the GPU and decodes nothing.
///
/// Shapes are given in a space of their own, with the transform that takes it to the screen. An empty sprite stands for
/// plain white. What is transparent, or wholly outside the screen or the clip, is left out.
class DrawList {
public:
    /// A corner of a triangle. `uv` is a fraction of the sprite: (0, 0) is its bottom left corner.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// How a distance field is inked: everything above the value `level` is covered, and the field changes by `slope`
    /// over one unit of the glyph's space.
    struct Contour {
        float level = 0.5f;
        float slope = 1;
    };

    /// Forgets the last frame and keeps its memory.
    void Clear();

    /// Stretches a sprite over `rect`, or only the `part` of it given in fractions of the sprite.
    void Quad(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint = White,
              const Rect& part = {{0, 0}, {1, 1}});
    /// Nine-slice. The borders are the sprite's times `borderScale`, and shrink together where `rect` is too small.
    void Sliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint = White,
                float borderScale = 1);
    /// Three corners for each triangle.
    void Triangles(const Sprite& sprite, std::span<const Corner> corners, const Affine& transform);
    /// A slanted band of light, seen only where the sprite is; draw the sprite first. As `position` goes from 0 to 1
    /// the band crosses from left to right, and at both ends it is out of sight. `borderScale` is as for `PushMask`.
    void Shine(const Sprite& sprite, const Rect& rect, const Affine& transform, float position, float alpha = 1,
               float borderScale = 0);
    void Glyph(const Sprite& field, const Rect& rect, const Affine& transform, Color color, Contour contour);

    /// Until the matching `Pop`, shows only what is inside this rectangle of the screen and any clip around it.
    void PushClip(const Rect& screenRect);
    /// Until the matching `Pop`, multiplies everything by the sprite's alpha: stretched over `rect`, or nine-sliced if
    /// `borderScale` is above 0. Of a mask around this one only the bounds count.
    void PushMask(const Sprite& sprite, const Rect& rect, const Affine& transform, float borderScale = 0);
    /// Until the matching `Pop`, ignores every clip and mask.
    void PushUnmasked();
    void Pop();

    Color clearColor = Color::Hex(0x3a2b3f);

    // The record, as a renderer reads it.

    struct Vertex {
        Vec2 position;
        /// In pixels of the texture, from its top left.
        Vec2 texel;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// Of a glyph, with the slope per screen pixel.
        Contour contour;
    };

    struct Mask {
        Sprite sprite;
        /// To a space in which the mask reaches from the origin to `size`.
        Affine fromScreen;
        Vec2 size;
        Insets borders;
    };

    static constexpr int NoMask = -1;

    /// What is let through: a rectangle of the screen, and the index of a mask.
    struct Stencil {
        Rect clip;
        int mask = NoMask;

        friend bool operator==(const Stencil&, const Stencil&) = default;
    };

    /// Consecutive triangles that share a texture and a stencil.
    struct Run {
        std::shared_ptr<Texture> texture;
        Stencil stencil;
        /// Whether it hides everything behind its triangles.
        bool isOpaque = false;
        Rect bounds;
        std::size_t first = 0;
        std::size_t count = 0;
        /// Whether the stencil's clip cut any of it away. One that it did not may be drawn under any clip around it.
        bool isCut = false;
    };

    std::span<const Run> Runs() const { return _runs; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Mask> Masks() const { return _masks; }

private:
    Stencil CurrentStencil() const;
    void AddQuad(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint, const Rect& part,
                 Contour contour);
    /// Makes room for `count` vertices; empty when nothing within `bounds` can be seen.
    std::span<Vertex> Extend(const Sprite& sprite, const Rect& bounds, bool isTintOpaque, std::size_t count);

    std::vector<Run> _runs;
    std::vector<Vertex> _vertices;
    std::vector<Mask> _masks;
    std::vector<Stencil> _stencils;
};

} // namespace lanternook
