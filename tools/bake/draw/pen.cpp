/*
 * Turns drawing calls into marks. The shape methods end in Add, which applies the current
 * transform and clip and appends the result, so the order of calls is the order from back to
 * front. At, Transformed and Clipped each build a changed state from the current one and pass it
 * to a Scope.
 */
#include "bake/draw/pen.h"

namespace bake {

void Pen::Shape(const Outline& path, Colour fill, double weight, Colour line) {
    Add(path, fill, line, weight * _state.lineWidth);
}

void Pen::Rect(double x, double y, double width, double height, Colour fill, double cornerRadius, double weight,
               Colour line) {
    Shape(Oblong(x, y, width, height, cornerRadius), fill, weight, line);
}

void Pen::Ellipse(double x, double y, double radiusX, double radiusY, Colour fill, double weight, Colour line) {
    Shape(Oval(x, y, radiusX, radiusY), fill, weight, line);
}

void Pen::Circle(double x, double y, double radius, Colour fill, double weight, Colour line) {
    Ellipse(x, y, radius, radius, fill, weight, line);
}

// The thickness follows the transform's scale, but the ink edge does not. It is a wider stroke
// laid underneath: thickness 10 at scale 1, with weight 1 and a line width of 2, puts 14 of ink
// under 10 of fill.
void Pen::Rod(const Outline& path, Colour fill, double thickness, double weight) {
    const double width = thickness * _state.transform.Scale();
    if (weight > 0) {
        Add(path, NoFill, Ink, width + 2 * weight * _state.lineWidth);
    }
    Add(path, NoFill, fill, width);
}

void Pen::Silhouette(const std::vector<Outline>& outlines, Colour fill, double weight) {
    // The fill hides the inner half of the line, and all of it where one outline lies inside another.
    const Outline whole = Union(outlines);
    Line(whole, 2 * weight);
    Fill(whole, fill);
}

void Pen::Shadow(double x, double y, double radiusX, double radiusY) {
    Ellipse(x, y, radiusX, radiusY, Faded(Umbra, 0.16), 0);
}

Pen::Scope Pen::At(double x, double y, double scale, double degrees, int facing) {
    return At({x, y}, scale, degrees, facing);
}

Pen::Scope Pen::At(Point at, double scale, double degrees, int facing) {
    return Transformed(Transform::Placing(at, scale, degrees, facing));
}

Pen::Scope Pen::Transformed(const Transform& transform) {
    // The new transform is applied first and the current one after it, so nested placements are
    // relative to the one around them.
    return {*this, {_state.transform * transform, _state.clip, _state.lineWidth}};
}

Pen::Scope Pen::Clipped(const Outline& outline) {
    // The outline is fixed in the drawing's coordinates here, so later transforms do not move it.
    ClipRegion region{.outline = outline.Transformed(_state.transform), .outer = _state.clip};
    region.bounds = region.outline.Bounds();
    if (region.outer) {
        // Narrowing by the outer bounds here means that Add need only look at the innermost
        // region.
        region.bounds = region.bounds.Within(region.outer->bounds);
    }
    return Clipped(std::make_shared<const ClipRegion>(std::move(region)));
}

// Replaces the current clip instead of nesting in it; any outer region must already be linked.
Pen::Scope Pen::Clipped(std::shared_ptr<const ClipRegion> region) {
    return {*this, {_state.transform, std::move(region), _state.lineWidth}};
}

void Pen::Add(const Outline& path, Colour fill, Colour line, double lineWidth) {
    Mark mark{path.Transformed(_state.transform), fill, line, lineWidth, _state.clip};
    // A stroke lies half on each side of its path. Whatever has no area left after clipping is
    // dropped.
    mark.bounds = mark.path.Bounds().Grown(lineWidth / 2);
    if (mark.clip) {
        mark.bounds = mark.bounds.Within(mark.clip->bounds);
    }
    if (!mark.bounds.IsEmpty()) {
        _marks.push_back(std::move(mark));
    }
}

} // namespace bake
