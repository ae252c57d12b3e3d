/*
 * Draws a sprite in one of four ways: whole, in tiles, as a bar or as a pie. `Draw` picks the way
 * from the type and the fill, and the others take their rectangle from `DrawnRect`, so all agree
 * on where the sprite lies. `ShineEffect` draws nothing itself: its tween moves `location`, which
 * `Draw` reads from the same node.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<Image, ShineEffect> Types;

// Degrees counter-clockwise from the right. `Start` shares the default with `Top`.
float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
    default: return 90;
    }
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 EdgeOfSquare(float degrees) {
    // Dividing by the larger part stretches the ray to the nearest side: at 45 degrees both parts
    // are about 0.71, and the result is the corner (1, 1).
    const Vec2 ray{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return Vec2{0.5f, 0.5f} + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
}

} // namespace

Tween Image::FillTo(float fill, float duration) {
    return Tween::Property(*this, &Image::GetFill, &Image::SetFill, fill, duration);
}

void Image::SetNativeSize() {
    if (!sprite)
        return;
    Node& node = GetNode();
    // Changes the size by a difference, which also holds when the anchors stretch the node: with a
    // delta of -20, a width of 80 and a sprite 64 wide, the new delta is -36.
    node.SetSizeDelta(node.SizeDelta() + sprite.pixels.Size() - node.Size());
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetNode().LocalRect();
    if (!keepAspect || !sprite)
        return rect;
    // In a rectangle of 200 by 100, a sprite of 50 by 50 has room for 4 by 2; the smaller wins and
    // gives 100 by 100. The node's origin is its pivot, so the pivot also decides how the spare
    // room is shared out.
    const Vec2 room = rect.Size() / sprite.pixels.Size();
    const Vec2 size = sprite.pixels.Size() * std::min(room.x, room.y);
    const Vec2 corner = -size * GetNode().Pivot();
    return {corner, corner + size};
}

float Image::SliceScale() const {
    // Bars count as sliced too, so that their borders keep their shape as they fill.
    const bool isBar = type == ImageType::Filled && fillMethod != FillMethod::Radial;
    return (type == ImageType::Sliced || isBar) && !keepAspect && sprite.slice != Insets{} ? borderScale : 0;
}

Vec2 Image::PreferredSize() const {
    return sprite ? sprite.pixels.Size() : GetNode().Size();
}

void Image::Draw(DrawList& list, const Affine& toScreen, float alpha) {
    const Color tint = GetColor().WithAlpha(GetAlpha() * alpha);
    const Rect rect = DrawnRect();
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;

    // A tile of no size would make the count infinite and the loops endless, so a `borderScale` of
    // 0 falls through to `DrawWhole`, as does a missing sprite.
    if (type == ImageType::Tiled && sprite && borderScale > 0)
        DrawTiles(list, toScreen, tint);
    else if (type != ImageType::Filled || _fill >= 1)
        DrawWhole(list, toScreen, tint);
    else if (fillMethod == FillMethod::Radial)
        DrawRadialFill(list, toScreen, tint);
    else
        DrawLinearFill(list, toScreen, tint);

    if (const auto* shine = GetNode().FindComponent<ShineEffect>(); shine && shine->IsEnabled())
        list.Shine(sprite, rect, toScreen, shine->location, tint.a, SliceScale());
}

void Image::DrawWhole(DrawList& list, const Affine& toScreen, Color tint) const {
    if (SliceScale() > 0)
        list.Sliced(sprite, DrawnRect(), toScreen, tint, borderScale);
    else
        list.Quad(sprite, DrawnRect(), toScreen, tint);
}

void Image::DrawTiles(DrawList& list, const Affine& toScreen, Color tint) const {
    const Rect rect = DrawnRect();
    const Vec2 tile = sprite.pixels.Size() * borderScale;
    // A width of 250 with tiles of 100 counts 2.5: two whole columns and one of half a tile. The
    // part cuts the texture as well, so the last tile is cropped and not squeezed.
    const Vec2 count = rect.Size() / tile;
    for (int row = 0; float(row) < count.y; ++row) {
        for (int column = 0; float(column) < count.x; ++column) {
            const Vec2 place{float(column), float(row)};
            const Vec2 part = Min(count - place, {1, 1});
            list.Quad(sprite, {rect.min + tile * place, rect.min + tile * (place + part)}, toScreen, tint, {{}, part});
        }
    }
}

void Image::DrawLinearFill(DrawList& list, const Affine& toScreen, Color tint) const {
    // Works in fractions of the rectangle: a fill of 0.3 from the right shows 0.7 to 1. Origins
    // other than `Right` and `Top` start at the low end.
    const auto axis = fillMethod == FillMethod::Horizontal ? &Vec2::x : &Vec2::y;
    Rect part{{0, 0}, {1, 1}};
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top)
        part.min.*axis = 1 - _fill;
    else
        part.max.*axis = _fill;

    const Rect rect = DrawnRect();
    const Rect shown{rect.At(part.min), rect.At(part.max)};
    if (SliceScale() == 0)
        return list.Quad(sprite, shown, toScreen, tint, part);
    // Cutting the texture would squash the borders of a sliced sprite, so it is drawn at full size
    // behind a clip. The `Pop` must match this push, or later drawing stays clipped.
    list.PushClip(toScreen.Bounds(shown));
    DrawWhole(list, toScreen, tint);
    list.Pop();
}

// A fan of eighths, since each eighth of a square has a straight outer edge.
void Image::DrawRadialFill(DrawList& list, const Affine& toScreen, Color tint) const {
    constexpr int Eighths = 8;
    const Rect rect = DrawnRect();
    const auto corner = [&](Vec2 uv) { return DrawList::Corner{rect.At(uv), uv, tint}; };
    // Stops at the fill, so the last wedge may be narrower than an eighth.
    const auto edge = [&](float turn) {
        return corner(EdgeOfSquare(StartAngle(fillOrigin) + (clockwise ? -360 : 360) * std::min(turn, _fill)));
    };
    // A fill of 0.3 gives 2.4 eighths and so three wedges, the last from 0.25 to 0.3. Each origin
    // is the middle of a side, so steps of 45 degrees land on the corners.
    for (int i = 0; float(i) < _fill * Eighths; ++i) {
        const DrawList::Corner wedge[] = {corner({0.5f, 0.5f}), edge(float(i) / Eighths), edge(float(i + 1) / Eighths)};
        list.Triangles(sprite, wedge, toScreen);
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("type", type);
    fields("borderScale", borderScale);
    fields("keepAspect", keepAspect);
    fields("fill", _fill);
    fields("fillMethod", fillMethod);
    fields("fillOrigin", fillOrigin);
    fields("clockwise", clockwise);
}

void Image::OnLoaded() {
    const Node& node = GetNode();
    if (node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax())
        SetNativeSize();
}

void ShineEffect::Play(float seconds) {
    // Ends the sweep before, or two tweens would both write `location`.
    Stop();
    _sweep =
        Tween::Value(0, 1, seconds, Bind([this](float value) { location = value; })).Ease(Ease::Linear).Target(this);
}

void ShineEffect::Stop() {
    _sweep.Kill();
    location = 0;
}

void ShineEffect::Describe(Fields& fields) {
    fields("duration", duration);
    fields("shineEvery", shineEvery);
}

void ShineEffect::OnEnable() {
    // When it is enabled again while the old routine still runs, that one carries on; a second
    // would double the sweeps.
    if (shineEvery > 0 && !_repeat.IsRunning())
        _repeat = StartRoutine(Repeat());
}

Routine ShineEffect::Repeat() {
    while (IsEnabled()) {
        Play();
        // The wait starts along with the sweep, so it covers both: a duration of 1 and a
        // `shineEvery` of 3 start a sweep every 4 seconds.
        co_await Seconds{duration + shineEvery};
    }
}

} // namespace lanternook
