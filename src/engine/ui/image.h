#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lanternook {

/// A sprite without borders is stretched whole, even when `Sliced`.
enum class ImageType { Sliced, Simple, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
/// `Start` is the left of a horizontal fill, the bottom of a vertical one and the top of a radial one.
enum class FillOrigin { Start, Left, Right, Bottom, Top };

/// A sprite over its node's rectangle; with no sprite, a plain rectangle of its colour.
class Image : public Graphic {
public:
    /// How much of a `Filled` image shows, from 0 to 1.
    float GetFill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }
    Tween FillTo(float fill, float duration);

    /// Gives the node the sprite's own size. A template does so for a node that has no size and does not stretch.
    void SetNativeSize();
    /// Where the sprite lies in the node's space.
    Rect DrawnRect() const;
    /// The scale of the nine-slice borders, or 0 when it is not drawn sliced.
    float SliceScale() const;

    Vec2 PreferredSize() const override;
    void Draw(DrawList& list, const Affine& toScreen, float alpha) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Sprite sprite;
    ImageType type = ImageType::Sliced;
    /// Scales the borders of a sliced image, and the tiles of a tiled one.
    float borderScale = 1;
    /// Shows the whole sprite undistorted, as large as fits.
    bool keepAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool clockwise = true;

private:
    void DrawWhole(DrawList& list, const Affine& toScreen, Color tint) const;
    void DrawTiles(DrawList& list, const Affine& toScreen, Color tint) const;
    void DrawLinearFill(DrawList& list, const Affine& toScreen, Color tint) const;
    void DrawRadialFill(DrawList& list, const Affine& toScreen, Color tint) const;

    float _fill = 1;
};

/// Beside an `Image`: a band of light that sweeps across it.
class ShineEffect : public Component {
public:
    /// One sweep from the start.
    void Play(float seconds);
    void Play() { Play(duration); }
    /// Ends a sweep and puts the band out of sight.
    void Stop();

    void Describe(Fields& fields) override;

    /// From 0 to 1; at both ends the band is out of sight.
    float location = 0;
    float duration = 1;
    /// When above 0 it sweeps by itself, this many seconds apart.
    float shineEvery = 0;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Routine Repeat();

    TweenHandle _sweep;
    RoutineHandle _repeat;
};

} // namespace lanternook
