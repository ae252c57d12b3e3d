#pragma once

#include "bake/draw/drawing.h"
#include "bake/draw/shapes.h"

#include <utility>

namespace bake {

/// Draws in the game's manner: flat fills, one ink, round joins, and a line that keeps its width however the thing
/// drawn is scaled. A `weight` is a multiple of that line: 1 for outlines, about 0.5 for inner detail, 0 for none.
class Pen {
    struct State {
        Transform transform;
        std::shared_ptr<const ClipRegion> clip;
        double lineWidth;
    };

public:
    /// Undoes a change of place, clip or line when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _pen._state = std::move(_saved); }

    private:
        friend Pen;
        Scope(Pen& pen, State next) : _pen(pen), _saved(std::exchange(pen._state, std::move(next))) {}

        Pen& _pen;
        State _saved;
    };

    explicit Pen(double lineWidth) : _state{.lineWidth = lineWidth} {}

    void Shape(const Outline& path, Colour fill, double weight = 1, Colour line = Ink);
    void Fill(const Outline& path, Colour fill) { Shape(path, fill, 0); }
    void Line(const Outline& path, double weight = 0.6, Colour line = Ink) { Shape(path, NoFill, weight, line); }
    void Rect(double x, double y, double width, double height, Colour fill, double cornerRadius = 3, double weight = 1,
              Colour line = Ink);
    void Ellipse(double x, double y, double radiusX, double radiusY, Colour fill, double weight = 1, Colour line = Ink);
    void Circle(double x, double y, double radius, Colour fill, double weight = 1, Colour line = Ink);

    /// An outlined rod along `path`. Unlike a line's width, its thickness scales with the drawing.
    void Rod(const Outline& path, Colour fill, double thickness, double weight = 1);
    /// Overlapping outlines as one silhouette, with no lines where they meet.
    void Silhouette(const std::vector<Outline>& outlines, Colour fill, double weight = 1);
    /// The soft patch where something meets the ground.
    void Shadow(double x, double y, double radiusX, double radiusY);

    /// Moves the origin to (x, y), scales, turns clockwise, and mirrors when `facing` is -1.
    Scope At(double x, double y, double scale = 1, double degrees = 0, int facing = 1);
    Scope At(Point at, double scale = 1, double degrees = 0, int facing = 1);
    Scope Mirrored(int facing) { return At(0, 0, 1, 0, facing); }
    Scope Transformed(const Transform& transform);
    Scope Clipped(const Outline& outline);
    /// Confines marks to a region that some pen was once confined to.
    Scope Clipped(std::shared_ptr<const ClipRegion> region);

    const Transform& CurrentTransform() const { return _state.transform; }
    const std::shared_ptr<const ClipRegion>& CurrentClip() const { return _state.clip; }
    const Drawing& Marks() const { return _marks; }

protected:
    Drawing _marks;

private:
    void Add(const Outline& path, Colour fill, Colour line, double lineWidth);

    State _state;
};

} // namespace bake
