/*
 * Draws the inside of a room in layers, from the wallpaper to the things on the floor at the
 * front. Furniture is chosen and placed before anything is hung, because the wall needs to know
 * which parts are hidden, yet it is drawn after the hangings so that it stands in front of them.
 * Everything is clipped to the opening, and a sloping opening narrows the space for furniture and
 * hangings.
 */
#include "bake/levels/layout/rooms.h"

#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

/// Finds room on a wall for things to hang, clear of the furniture and of each other.
class WallSpace {
public:
    WallSpace(ScenePen& pen, const Box& wall) : _pen(pen), _wall(wall) {}

    void Take(const Box& area) { _taken.push_back(area); }

    void Hang(const Prop& prop) {
        constexpr double Rail = 22;
        constexpr double Dado = 84;
        for (int attempt = 0; attempt < 120; ++attempt) {
            // Heights snap to steps of 22, so separate things line up. On a wall 304 high,
            // something 60 tall drops by 0 to 154 and ends at least 70 above the floor. A negative
            // drop, for something too tall, is raised to zero.
            const double drop = std::floor(_pen.Between(0, _wall.Height() - Dado - prop.height) / Rail) * Rail;
            const Box area = Box::Sized(_pen.Between(_wall.left, _wall.right - prop.width),
                                        _wall.top + 20 + std::max(drop, 0.0), prop.width, prop.height);
            // If all 120 tries fail, the thing is left out without any sign to the caller.
            if (Claim(area)) {
                _pen.Put(prop, area.Centre().x, area.bottom);
                return;
            }
        }
    }

    /// Where along the ceiling something `length` long can hang, if anywhere.
    std::optional<double> ClaimCeiling(double length) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            const double x = _pen.Between(_wall.left + 32, _wall.right - 32);
            if (Claim(Box::Sized(x - 32, _wall.top, 64, length))) {
                return x;
            }
        }
        return std::nullopt;
    }

private:
    bool Claim(const Box& area) {
        // Only the new area is grown, which gives a margin of 4 around it; the area is then stored
        // at its true size, so margins do not add up.
        const bool isFree =
            std::ranges::none_of(_taken, [&](const Box& other) { return other.Overlaps(area.Grown(4)); });
        if (isFree) {
            Take(area);
        }
        return isFree;
    }

    ScenePen& _pen;
    Box _wall;
    std::vector<Box> _taken;
};

void DrawFlooring(ScenePen& pen, const RoomStyle& style, const Box& room) {
    const double y = room.bottom - FloorDepth;
    if (style.paper == Wallpaper::Tiles) {
        DrawFloor(pen, room.left, room.right, y, pen.Pick({Tint(Clay, 0.3), Tint(Teal, 0.2), Tint(Blue, 0.2)}), true);
        return;
    }
    if (style.paper == Wallpaper::Bricks) {
        DrawFloor(pen, room.left, room.right, y, Shade(Stone, 0.1), false);
        return;
    }
    DrawFloor(pen, room.left, room.right, y, pen.Pick({Wood, Mix(Wood, Bark, 0.5)}), false);
    // Only the wooden floor gets this far, so tiled and brick rooms have no rug. In a room 400
    // wide the three ellipses reach 120, 106 and 70 to each side.
    const Colour rug = pen.AnyBold();
    const double half = room.Width() * 0.3;
    const auto placed = pen.At(room.Centre().x + pen.Between(-40, 40), y + 38);
    pen.Ellipse(0, 0, half, 19, rug, 0.7);
    pen.Ellipse(0, 0, half - 14, 12, NoFill, 0.9, Tint(rug, 0.7));
    pen.Ellipse(0, 0, half - 50, 5, Tint(rug), 0);
}

Props FurnitureFor(ScenePen& pen, const RoomStyle& style, double headroom) {
    // Pack takes things in order, so the first piece goes back to the front after the shuffle and
    // the extras below only use what is left. The style must list at least one piece of furniture.
    Props wanted = pen.Shuffled(Props(style.furniture.begin() + 1, style.furniture.end()));
    wanted.insert(wanted.begin(), style.furniture.front());
    wanted.insert(wanted.end(), {pen.Pick({BigPlant, PottedTree}),
                                 style.paper == Wallpaper::Tiles ? Stool : pen.Pick({FloorLamp, TallClock}), Stool});
    // Applies to the first piece as well: it too is dropped when it is taller than the headroom.
    std::erase_if(wanted, [&](const Prop& prop) { return prop.height > headroom; });
    return wanted;
}

void Decorate(ScenePen& pen, const RoomStyle& style, const Box& wall, const std::vector<Placed>& furniture) {
    WallSpace space(pen, wall);
    for (const auto& [prop, x] : furniture) {
        // Furniture stands 16 below the foot of the wall, so a piece 200 tall hides only 184 of
        // it.
        space.Take({x - prop.width / 2, wall.bottom + 16 - prop.height, x + prop.width / 2, wall.bottom});
    }
    // Has the first choice of the free wall, and what follows has to fit around it. The list must
    // not be empty, which the caller checks.
    space.Hang(style.hangings.front());
    if (const std::optional<double> x = space.ClaimCeiling(70)) {
        DrawPendant(pen, *x, wall.top);
    }
    if (const std::optional<double> x = space.ClaimCeiling(110)) {
        DrawHangingBasket(pen, *x, wall.top);
    }
    for (const Prop& prop : std::span(style.hangings).subspan(1)) {
        space.Hang(prop);
    }
    for (const Prop& prop : {ShortShelf, ShortShelf, SmallPicture}) {
        space.Hang(prop);
    }
    if (style.hasBunting) {
        DrawGarland(pen, {wall.left, wall.top}, {wall.Centre().x, wall.top}, 10, Garland::Pennants);
        DrawGarland(pen, {wall.Centre().x, wall.top}, {wall.right, wall.top}, 10, Garland::Pennants);
    }
}

/// How far in from each side the opening's top corners are: nothing for a box, more under a sloping roof.
double InsetOf(const Outline& opening) {
    const Box room = opening.Bounds();
    double inset = room.Width() / 2;
    for (const Outline::Step& step : opening.Steps()) {
        if (step.to.y < room.Centre().y) {
            // Only the left side is measured, so the opening is taken to be symmetrical. With its
            // top left corner 60 in from the left the result is 60; a single peak in the middle
            // gives half the width.
            inset = std::min(inset, step.to.x - room.left);
        }
    }
    return inset;
}

} // namespace

void DrawRoom(ScenePen& pen, const RoomStyle& style, const Outline& opening) {
    const Box room = opening.Bounds();
    const Box wall{room.left, room.top, room.right, room.bottom - FloorDepth};
    const double inset = InsetOf(opening);
    pen.clutter = style.clutter;
    pen.isIndoors = true;
    {
        const auto inside = pen.Clipped(opening);
        DrawWallpaper(pen, wall, style.wall, style.paper);
        pen.CatchLight();
        DrawFlooring(pen, style, room);
        // An inset of 60 moves the furniture in by 37 from each side, and the hangings below,
        // which are higher up the slope, by 56. The 12 of extra headroom still leaves 4 under the
        // ceiling, as feet are 16 below the wall.
        const std::vector<Placed> furniture = Pack(pen, room.left + 4 + inset * 0.55, room.right - 4 - inset * 0.55,
                                                   FurnitureFor(pen, style, wall.Height() + 12));
        if (!style.hangings.empty()) {
            Decorate(pen, style, {wall.left + 8 + inset * 0.8, wall.top, wall.right - 8 - inset * 0.8, wall.bottom},
                     furniture);
        }
        for (const auto& [prop, x] : furniture) {
            pen.Stand(prop, x, wall.bottom + 16);
        }
        LineUp(pen, room.left + 10, room.right - 10, room.bottom - 5, style.onFloor, 44);
    }
    // Drawn after the clip has ended, so that the outer half of the stroke is not cut away.
    pen.Line(opening, 1.2);
    pen.isIndoors = false;
}

} // namespace bake::levels
