#pragma once

#include "bake/levels/oblique/projection.h"

namespace bake::levels {

/// Something that stands on the ground, drawn about the middle of its footprint.
struct Piece {
    /// A footprint that reaches `halfU` and `halfV` from the middle.
    Piece(double halfU, double halfV, std::function<void(ScenePen&)> drawing, bool castsShadow = true)
        : half(halfU, halfV), draw(std::move(drawing)), hasShadow(castsShadow) {}
    /// An upright prop, with a place for a cat behind it.
    Piece(const Prop& prop, double scale = 0.9);

    Point half;
    std::function<void(ScenePen&)> draw;
    bool hasShadow;
};

/// A prop on the water, where there is no ground behind it for a cat to sit on.
inline Piece Afloat(const Prop& prop) {
    return {prop.width * 0.44, prop.width * 0.44, prop.draw, false};
}

using Pieces = std::vector<Piece>;

/// Ground on which pieces are placed in any order, never overlapping, and then drawn from the back to the front.
class Site {
public:
    explicit Site(ScenePen& pen) : _pen(pen) {}

    /// Places a piece if there is room. One that is `turned` is mirrored, which swaps its u and v.
    bool Add(const Piece& piece, Point ground, bool turned = false);
    /// Places a piece whatever is there.
    void Force(const Piece& piece, Point ground, bool turned = false);
    /// Finds room for each piece somewhere in `area`, leaving out those there is none for.
    void Scatter(const Pieces& pieces, const Box& area);
    /// Keeps an area clear.
    void Reserve(const Box& area) { _taken.push_back(area); }

    /// Keeps clear all within `radius` of a smooth curve through places on the page.
    void ReserveAlong(const std::vector<Point>& route, double radius);
    /// Tries a piece at about every `spacing` across the page, wherever `allows` does.
    void Sprinkle(const Pieces& pieces, double spacing, const std::function<bool(Point)>& allows = {});

    void Draw();

private:
    struct Item {
        Piece piece;
        Box footprint;
        bool turned;
        bool isDrawn = false;
    };

    void DrawShadow(const Item& item);
    void DrawWithAllBehind(Item& item);

    ScenePen& _pen;
    std::vector<Item> _items;
    std::vector<Box> _taken;
};

/// The square of ground that reaches `radius` from `centre`.
constexpr Box Around(Point centre, double radius) {
    return Box{centre.x, centre.y, centre.x, centre.y}.Grown(radius);
}

} // namespace bake::levels
