/*
 * Draws solids on the slanted ground by flattening each visible face into a page outline. The
 * frames from the header put a face on the ground or on a wall, and heights are negative y because
 * y runs down the page. Faces are painted from the back forwards, with the walls shaded by which
 * way they face on the page.
 */
#include "bake/levels/oblique/projection.h"

#include "bake/levels/props/masonry.h"

namespace bake::levels {

// A negative determinant means that the current frame is mirrored, which makes the front wall the
// one that faces right. SideColour makes the opposite choice, so just one of the two is shaded.
Colour FrontColour(const Pen& pen, Colour colour) {
    return pen.CurrentTransform().Determinant() < 0 ? Shade(colour, 0.17) : colour;
}

Colour SideColour(const Pen& pen, Colour colour) {
    return pen.CurrentTransform().Determinant() < 0 ? colour : Shade(colour, 0.17);
}

// Only the three visible faces are drawn: the front at the largest v, the side at the largest u,
// and the lid. A `base` of {-54, -14, 54, 20} between 24 and 31 gets a front 108 wide and 7 high.
void DrawBlock(Pen& pen, const Box& base, double bottom, double top, Colour walls, Colour lid) {
    pen.Shape(Oblong(0, -top, base.Width(), top - bottom).Transformed(OnFront(base.left, base.bottom)),
              FrontColour(pen, walls), 0.9);
    pen.Shape(Oblong(0, -top, base.Height(), top - bottom).Transformed(OnSide(base.right, base.bottom)),
              SideColour(pen, walls), 0.9);
    pen.Shape(Oblong(base).Transformed(OnGround(0, 0, top)), lid, 0.9);
}

void DrawPost(Pen& pen, double u, double v, double bottom, double top, Colour colour, double thickness) {
    pen.Rod(Polyline({Iso(u, v, bottom), Iso(u, v, top)}), colour, thickness, 0.8);
}

// The result is the section, its copy moved by `run`, and a quad swept by each edge. The pieces
// overlap and are not merged.
std::vector<Outline> Extruded(const Outline& section, Point run) {
    constexpr int Facets = 10;
    std::vector<Outline> solid{section, section.Transformed({.origin = run})};
    Point from = section.End();
    for (const auto& [verb, to, first, second] : section.Steps()) {
        const Point start = from;
        const int facets = verb == Outline::Verb::Curve ? Facets : 1;
        for (int facet = 1; facet <= facets; ++facet) {
            const double t = static_cast<double>(facet) / facets;
            const Point middle = Lerp(first, second, t);
            // This is repeated interpolation along a cubic curve. With a single facet t is 1 and
            // the result is `to`, so straight steps need no branch of their own.
            const Point next = Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t);
            solid.push_back(Polygon({from, next, next + run, from + run}));
            from = next;
        }
    }
    return solid;
}

void DrawDrum(Pen& pen, double radius, double height, Colour walls, Colour lid) {
    pen.Shape(Svg("M{0},{1}V0a{2},{3} 0 0 0 {4},0V{1}Z", -radius, -height, radius, radius / 2, 2 * radius), walls);
    // These angles stay between 0 and Pi, where the sine is positive, so the lines fall on the
    // near half of the wall.
    for (double angle = 0.5; angle < 2.8; angle += 0.43) {
        pen.Line(Svg("M{},{}v{}", radius * std::cos(angle), radius / 2 * std::sin(angle), -height), 0.45);
    }
    pen.Ellipse(0, -height, radius, radius / 2, lid);
}

void DrawCanopy(Pen& pen, const Box& base, double backHeight, double frontHeight, Colour colour) {
    // Setting the lowest bit makes the count odd, so both outer stripes take `colour`, and at
    // least 1. A width of 100 gives 4, then 5 stripes of 20.
    const int stripes = static_cast<int>(base.Width() / 22) | 1;
    const double width = base.Width() / stripes;
    const auto span = [&](double from, double to) {
        return Polygon({Iso(from, base.top, backHeight), Iso(to, base.top, backHeight),
                        Iso(to, base.bottom, frontHeight), Iso(from, base.bottom, frontHeight)});
    };
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Colour cloth = stripe % 2 == 0 ? colour : Cream;
        const double u = base.left + stripe * width;
        pen.Fill(span(u, u + width), cloth);
        pen.Shape(Svg("M0,0v6a{},10 0 0 0 {},0V0Z", width / 2, width).Transformed(OnFront(u, base.bottom, frontHeight)),
                  Shade(cloth, 0.08), 0.7);
    }
    pen.Line(span(base.left, base.right), 1);
}

void DrawSunkenWater(ScenePen& pen, const std::vector<Outline>& pools, double depth, Colour bank) {
    pen.Silhouette(pools, bank, 0.9);
    const Outline whole = Union(pools);
    const Colour water = pen.setting.Water();
    // This clip holds to the end of the function. The water is drawn lower down the page, and the
    // clip stops it from spilling over the near bank, while the far bank stays bare above it.
    const auto inside = pen.Clipped(whole);
    Outline joints;
    for (double x = 0; x < PageWidth; x += 27) {
        joints += Svg("M{},0V{}", x, PageHeight);
    }
    pen.Line(joints, 0.45, Shade(bank, 0.3));
    {
        const auto placed = pen.At(0, depth);
        pen.Silhouette(pools, Shade(water, 0.12), 0.7);
    }
    {
        const auto placed = pen.At(0, depth + 16);
        pen.Fill(whole, water);
    }
    Outline ripples;
    const Box area = whole.Bounds().Within(Page);
    // One ripple for every 6500 of area, so a pool with bounds of 650 by 100 gets 10.
    for (int ripple = 0; ripple < area.Width() * area.Height() / 6500; ++ripple) {
        ripples += Svg(pen.setting.IsWinter() ? "M{},{}l30,-9m-16,15l20,-6" : "M{},{}q7,6 14,0q7,6 14,0",
                       pen.Between(area.left, area.right), pen.Between(area.top, area.bottom));
    }
    const auto placed = pen.At(0, depth + 16);
    const auto onWater = pen.Clipped(whole);
    pen.Line(ripples, 0.7, Foam);
}

} // namespace bake::levels
