#include "engine/render/draw_list.h"

#include "engine/core/screen.h"
#include "engine/render/texture.h"

namespace lanternook {
namespace {

constexpr Color ShineColor{1, 1, 0.95f, 0.7f};
/// Half the band's width, as a fraction of the sprite's mean side.
constexpr float ShineReach = 0.2f;
/// How far the band leans to the right for each unit it rises.
constexpr float ShineSlant = 0.45f;

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float scale = Clamp01(color.a) * 255;
    const auto byte = [scale](float value) { return std::uint8_t(Clamp01(value) * scale + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Vec2 TexelOf(const Sprite& sprite, Vec2 uv) {
    return sprite.pixels.At({uv.x, 1 - uv.y});
}

Insets FitBorders(const Insets& slice, float scale, Vec2 size) {
    const auto fit = [scale](float both, float room) { return both * scale > room ? room / both : scale; };
    const float x = fit(slice.left + slice.right, std::max(size.x, 0.f));
    const float y = fit(slice.bottom + slice.top, std::max(size.y, 0.f));
    return {slice.left * x, slice.bottom * y, slice.right * x, slice.top * y};
}

/// The four corners along the diagonal of a nine-slice grid.
std::array<Vec2, 4> GridOf(const Rect& rect, const Insets& borders) {
    return {rect.min, rect.min + Vec2{borders.left, borders.bottom}, rect.max - Vec2{borders.right, borders.top},
            rect.max};
}

} // namespace

void DrawList::Clear() {
    _runs.clear();
    _vertices.clear();
    _masks.clear();
    _stencils.clear();
}

void DrawList::Quad(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint, const Rect& part) {
    AddQuad(sprite, rect, transform, tint, part, {});
}

void DrawList::Sliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint, float borderScale) {
    if (!sprite)
        return Quad(sprite, rect, transform, tint);
    const Vec2 size = sprite.pixels.Size();
    const auto to = GridOf(rect, FitBorders(sprite.slice, borderScale, rect.Size()));
    const auto from = GridOf({{}, size}, sprite.slice);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
            const Rect part{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
            if (cell.Width() > 0 && cell.Height() > 0)
                Quad(sprite, cell, transform, tint, {part.min / size, part.max / size});
        }
    }
}

void DrawList::Triangles(const Sprite& sprite, std::span<const Corner> corners, const Affine& transform) {
    if (corners.empty())
        return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners)
        bounds = {Min(bounds.min, corner.position), Max(bounds.max, corner.position)};
    const std::span<Vertex> vertices = Extend(sprite, transform.Bounds(bounds), false, corners.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {transform.Point(corners[i].position), TexelOf(sprite, corners[i].uv),
                       Premultiplied(corners[i].color)};
}

void DrawList::Shine(const Sprite& sprite, const Rect& rect, const Affine& transform, float position, float alpha,
                     float borderScale) {
    if (position <= 0 || position >= 1)
        return;
    const float reach = ShineReach * (rect.Width() + rect.Height()) / 2;
    const Vec2 rise{ShineSlant * rect.Height(), rect.Height()};
    const Vec2 foot{Lerp(rect.min.x - reach - rise.x, rect.max.x + reach, position), rect.min.y};
    const Color bright = ShineColor.WithAlpha(ShineColor.a * alpha);
    const Color clear = ShineColor.WithAlpha(0);

    PushMask(sprite, rect, transform, borderScale);
    for (const float side : {-reach, reach}) {
        const Vec2 edge = foot + Vec2{side, 0};
        const Corner corners[] = {{foot, {}, bright},        {edge, {}, clear}, {foot + rise, {}, bright},
                                  {foot + rise, {}, bright}, {edge, {}, clear}, {edge + rise, {}, clear}};
        Triangles({}, corners, transform);
    }
    Pop();
}

void DrawList::Glyph(const Sprite& field, const Rect& rect, const Affine& transform, Color color, Contour contour) {
    contour.slope /= std::sqrt(std::abs(transform.Determinant()));
    AddQuad(field, rect, transform, color, {{0, 0}, {1, 1}}, contour);
}

void DrawList::PushClip(const Rect& screenRect) {
    Stencil stencil = CurrentStencil();
    stencil.clip = {Max(stencil.clip.min, screenRect.min), Min(stencil.clip.max, screenRect.max)};
    _stencils.push_back(stencil);
}

void DrawList::PushMask(const Sprite& sprite, const Rect& rect, const Affine& transform, float borderScale) {
    PushClip(transform.Bounds(rect));
    if (!sprite)
        return;
    _stencils.back().mask = int(_masks.size());
    Mask& mask = _masks.emplace_back(Mask{sprite, Affine{.origin = -rect.min} * transform.Inverse(), rect.Size()});
    if (borderScale > 0)
        mask.borders = FitBorders(sprite.slice, borderScale, rect.Size());
    else
        mask.sprite.slice = {};
}

void DrawList::PushUnmasked() {
    _stencils.push_back({{{}, Screen::Size()}});
}

void DrawList::Pop() {
    if (!_stencils.empty())
        _stencils.pop_back();
}

DrawList::Stencil DrawList::CurrentStencil() const {
    return _stencils.empty() ? Stencil{{{}, Screen::Size()}} : _stencils.back();
}

void DrawList::AddQuad(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint, const Rect& part,
                       Contour contour) {
    const auto color = Premultiplied(tint);
    if (color[3] == 0 || transform.Determinant() == 0)
        return;
    const std::span<Vertex> vertices = Extend(sprite, transform.Bounds(rect), color[3] == 255, 6);
    if (vertices.empty())
        return;
    const auto corner = [&](float x, float y) {
        return Vertex{transform.Point({x ? rect.max.x : rect.min.x, y ? rect.max.y : rect.min.y}),
                      TexelOf(sprite, part.At({x, y})), color, contour};
    };
    vertices[0] = corner(0, 0);
    vertices[1] = vertices[4] = corner(1, 0);
    vertices[2] = vertices[3] = corner(0, 1);
    vertices[5] = corner(1, 1);
}

std::span<DrawList::Vertex> DrawList::Extend(const Sprite& sprite, const Rect& bounds, bool isTintOpaque,
                                             std::size_t count) {
    const Stencil stencil = CurrentStencil();
    const Rect seen{Max(bounds.min, stencil.clip.min), Min(bounds.max, stencil.clip.max)};
    if (!(seen.Width() > 0 && seen.Height() > 0)) {
        // One pan or scroll may bring it into view.
        sprite.Warm();
        return {};
    }

    const bool isOpaque = isTintOpaque && stencil.mask == NoMask && sprite && sprite.texture->IsOpaque();
    if (_runs.empty() || _runs.back().texture != sprite.texture || _runs.back().stencil != stencil ||
        _runs.back().isOpaque != isOpaque)
        _runs.push_back({sprite.texture, stencil, isOpaque, seen, _vertices.size()});
    Run& run = _runs.back();
    // What lies off the screen is never seen, whatever the clip.
    run.isCut |= seen != bounds.Intersection({{}, Screen::Size()});
    run.bounds = {Min(run.bounds.min, seen.min), Max(run.bounds.max, seen.max)};
    run.count += count;
    _vertices.resize(_vertices.size() + count);
    return std::span(_vertices).last(count);
}

} // namespace lanternook
