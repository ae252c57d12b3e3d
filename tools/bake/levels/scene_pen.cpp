/*
 * Records a scene as a list of marks from back to front, along with the places where a cat could
 * be, each of which notes how many marks came before it. `CatchLight` must follow the backdrop and
 * precede the glows, as it sets aside the marks that `Glow` later fills. `Relight` tints what has
 * been drawn up to then, so it belongs at the end. Two free functions help to find a good spot by
 * random trial.
 */
#include "bake/levels/scene_pen.h"

#include <array>

namespace bake::levels {
namespace {

constexpr Colour Halo = Faded(Hex(0xffdf94), 0.3);
constexpr Colour Nightfall = Hex(0x525ca4);
constexpr std::array HaloRings{1.0, 0.66};

} // namespace

void ScenePen::Put(const Prop& prop, double x, double y, double scale, int facing) {
    const auto placed = At(x, y, scale, 0, facing == 0 ? Side() : facing);
    prop.draw(*this);
}

void ScenePen::Stand(const Prop& prop, double x, double y, double scale, int facing) {
    constexpr double LeastCover = 34;
    const double width = prop.width * scale;
    Shadow(x + 3, y, width * 0.54, std::min(width * 0.16, 10.0));
    // A prop must measure more than 34 both ways to hide a cat: one of 86 by 58 at half size is 43
    // by 29 and offers nothing. The slide goes 6 past half the width, so a cat can peep out at the
    // side.
    if (width > LeastCover && prop.height * scale > LeastCover) {
        Offer("behind", {x, y - 7}, Seated, {.slide = width / 2 + 6});
    }
    Put(prop, x, y, scale, facing);
}

void ScenePen::Offer(std::string_view name, Point at, const Poses& poses, const Leeway& leeway) {
    if (_isDrawingStandIn) {
        return;
    }
    const std::size_t depth = _marks.size();
    if (leeway.standIn) {
        _isDrawingStandIn = true;
        Put(*leeway.standIn, at.x, at.y);
        _isDrawingStandIn = false;
    }
    const Transform& toPage = CurrentTransform();
    const double degrees = toPage.Determinant() < 0 ? -leeway.degrees : leeway.degrees;
    _slots.push_back({name, poses, toPage(at), toPage.xAxis * leeway.slide, leeway.sink * toPage.Scale(), degrees,
                      CurrentClip(), depth, _marks.size()});
}

void ScenePen::CatchLight(double squash) {
    _glowSquash = squash;
    _lightMarks = _marks.size();
    // Empty marks, one for each ring, hold the place at this depth. Their index is kept, not a
    // pointer, since the vector may move as it grows.
    _marks.insert(_marks.end(), HaloRings.size(), Mark{.fill = Halo, .clip = CurrentClip()});
}

void ScenePen::Glow(double x, double y, double radius) {
    if (_isDrawingStandIn || !_lightMarks) {
        return;
    }
    const Point centre = CurrentTransform()({x, y});
    for (std::size_t ring = 0; ring < HaloRings.size(); ++ring) {
        const double reach = radius * HaloRings[ring] * CurrentTransform().Scale();
        const Outline pool = Oval(centre.x, centre.y, reach, reach * _glowSquash);
        Mark& light = _marks[*_lightMarks + ring];
        light.path += pool;
        light.bounds.Include(pool.Bounds());
    }
}

void ScenePen::Animate(std::string name, const Prop& prop, Point from, double toX, int seconds, MovingPart::Loop loop) {
    // A separate pen keeps these marks, and any places offered, out of the scene. It starts
    // without a backdrop, so a glow in the prop has nothing to fall on.
    ScenePen apart(Roll(0, 1 << 30), setting, _variant);
    apart.Put(prop, from.x, from.y, 1, toX > from.x ? -1 : 1);
    _movingParts.push_back({std::move(name), apart.Marks(), toX, seconds, loop});
}

void ScenePen::Relight() {
    // In the order of Hour.
    constexpr std::array Lights{Hex(0xfff4f4), Hex(0xffffff), Hex(0xffebe2), Hex(0xeee6fa)};
    if (setting.IsNight()) {
        // Darkening everything looks muddy. Only the ground sinks into the night, so what stands on it seems lamplit.
        for (Mark& ground : std::span(_marks).first(_lightMarks.value_or(0))) {
            ground.fill = Mix(ground.fill, Nightfall, 0.5);
            ground.line = ground.line == Ink ? Ink : Mix(ground.line, Nightfall, 0.5);
        }
    }
    _light = Lights[static_cast<std::size_t>(setting.hour)];
    _marks = Lit(std::move(_marks));
}

Drawing ScenePen::Lit(Drawing marks) const {
    for (Mark& mark : marks) {
        for (Colour* colour : {&mark.fill, &mark.line}) {
            if (*colour != Lamplight && *colour != Flame && *colour != Halo && *colour != Ink) {
                *colour = {colour->red * _light.red, colour->green * _light.green, colour->blue * _light.blue,
                           colour->alpha};
            }
        }
    }
    return marks;
}

Outline ScenePen::Puff(double x, double y, double radiusX, double radiusY, int bulges, double flatness) {
    const double start = Between(0, 2 * Pi);
    std::vector<Point> corners;
    for (int bulge = 0; bulge < bulges; ++bulge) {
        const double angle = start + 2 * Pi * (bulge + Between(-0.18, 0.18)) / bulges;
        const double reach = Between(0.93, 1.07);
        corners.emplace_back(x + radiusX * reach * std::cos(angle), y + radiusY * reach * std::sin(angle));
    }
    Outline puff;
    puff.MoveTo(corners.back());
    for (const Point corner : corners) {
        // With 0.62 an arc has a radius of 0.62 of its chord and swells by about a quarter of it.
        // At 0.5 it would be a half circle.
        const double radius = Distance(puff.End(), corner) * flatness;
        puff.ArcTo({radius, radius}, false, true, corner);
    }
    return puff.Close();
}

Point BestPlace(Dice& dice, const Box& area, const std::function<double(Point)>& score) {
    std::array<Point, 150> tries;
    for (Point& place : tries) {
        place = {dice.Between(area.left, area.right), dice.Between(area.top, area.bottom)};
    }
    // On a tie the first of the best tries wins, which matters where a score is capped.
    return std::ranges::max(tries, {}, score);
}

double DistanceTo(const std::vector<Point>& points, Point place) {
    // Starting at PageHeight caps the answer, and is also what an empty list gives.
    double nearest = PageHeight;
    for (const Point point : points) {
        nearest = std::min(nearest, Distance(point, place));
    }
    return nearest;
}

} // namespace bake::levels
