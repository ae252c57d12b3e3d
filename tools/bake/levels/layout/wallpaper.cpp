/*
 * Paints the backdrop of a room: a wall in the chosen paper, and a floor of tiles or planks.
 * DrawWallpaper lays the flat colour, hands the same box to the helpers for that paper and shades
 * the top edge last; DrawFloor stands apart and needs only its edges and colour. Motifs, joints
 * and floor patterns are gathered into one Outline and painted in a single call. Later paint
 * covers earlier paint, so the order of calls matters throughout.
 */
#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

void DrawMotifs(ScenePen& pen, const Box& wall, Colour colour, Wallpaper paper) {
    Outline motifs;
    int row = 0;
    for (double y = wall.top + 18; y < wall.bottom; y += 34, ++row) {
        // Odd rows start 22 further in, half of the 44 between motifs, so that each motif sits
        // below a gap in the row above.
        for (double x = wall.left + row % 2 * 22; x < wall.right; x += 44) {
            if (paper == Wallpaper::Sprigs) {
                motifs += Svg("M{},{}v-9m0,7l-5,-5m5,5l5,-5", x, y + 5);
            } else {
                motifs += Star(x, y, 6, paper == Wallpaper::Stars ? 5 : 4);
            }
        }
    }
    if (paper == Wallpaper::Sprigs) {
        pen.Line(motifs, 0.7, Shade(colour, 0.14));
    } else {
        pen.Fill(motifs, Tint(colour, 0.45));
    }
}

void DrawTiles(ScenePen& pen, const Box& wall, Colour colour) {
    constexpr double Tile = 26;
    const double top = wall.bottom - 6 * Tile;
    Outline joints;
    for (double x = wall.left; x < wall.right; x += Tile) {
        joints.MoveTo({x, top}).LineTo({x, wall.bottom});
    }
    for (int row = 0; row < 6; ++row) {
        joints.MoveTo({wall.left, top + row * Tile}).LineTo({wall.right, top + row * Tile});
    }
    // The fill has to come before the joints gathered above, or it would hide them. The last band
    // is 8 high and centred on `top`, so it covers the joint of row 0.
    pen.Fill(Oblong({wall.left, top, wall.right, wall.bottom}), Tint(colour, 0.6));
    pen.Line(joints, 0.5, Shade(colour, 0.09));
    pen.Fill(Oblong(wall.left, top - 4, wall.Width(), 8), Mix(colour, Teal, 0.6));
}

void DrawGlazing(ScenePen& pen, const Box& wall) {
    // Several bays are each at least 128 wide, and a narrower wall still gets one. A wall of 500
    // gives 3 bays of about 167.
    const int bays = std::max(1, static_cast<int>(wall.Width() / 128));
    const double width = wall.Width() / bays;
    for (int bay = 0; bay < bays; ++bay) {
        // Starting 92 up clears the rail of DrawPanelling, whose top is 80 above the foot of the
        // wall.
        const auto placed = pen.At(wall.left + (bay + 0.5) * width, wall.bottom - 92);
        pen.Shape("M-54,0V-130a54,54 0 0 1 108,0V0Z", Cream);
        DrawView(pen, "M-46,-8V-130a46,46 0 0 1 92,0V-8Z");
        pen.Rod("M0,-174V-10M-44,-126h88M-44,-68h88", Cream, 3, 0.55);
    }
    for (int bay = 0; bay < bays + 1; ++bay) {
        DrawVine(pen, wall.left + bay * width, wall.top + 6, pen.Roll(8, 14));
    }
    for (int bay = 0; bay < bays; bay += 2) {
        DrawHangingBasket(pen, wall.left + (bay + 0.5) * width, wall.top);
    }
}

void DrawPanelling(ScenePen& pen, const Box& wall, Colour colour) {
    const Colour paint = pen.Pick({Tint(colour, 0.65), Shade(colour, 0.16)});
    pen.Fill(Oblong(wall.left, wall.bottom - 76, wall.Width(), 76), paint);
    pen.Rect(wall.left, wall.bottom - 80, wall.Width(), 7, Tint(paint), 0, 0.5, Shade(paint, 0.3));
    for (double x = wall.left + 10; x < wall.right; x += 56) {
        pen.Rect(x, wall.bottom - 62, 44, 46, NoFill, 3, 0.5, Shade(paint, 0.16));
    }
}

} // namespace

void DrawWallpaper(ScenePen& pen, const Box& wall, Colour colour, Wallpaper paper) {
    pen.Fill(Oblong(wall), colour);
    switch (paper) {
    case Wallpaper::Tiles: DrawTiles(pen, wall, colour); break;
    case Wallpaper::Bricks: DrawBricks(pen, wall, colour, 0.35); break;
    case Wallpaper::Boards: DrawBoards(pen, wall, colour); break;
    case Wallpaper::Glass:
        DrawPanelling(pen, wall, colour);
        DrawGlazing(pen, wall);
        break;
    case Wallpaper::Stripes:
        for (double x = wall.left; x < wall.right; x += 40) {
            pen.Fill(Oblong(x, wall.top, 18, wall.Height()), Tint(colour, 0.25));
        }
        DrawPanelling(pen, wall, colour);
        break;
    default: DrawMotifs(pen, wall, colour, paper); DrawPanelling(pen, wall, colour);
    }
    pen.Fill(Oblong(wall.left, wall.top, wall.Width(), 16), Faded(Umbra, 0.13));
}

void DrawFloor(ScenePen& pen, double left, double right, double y, Colour colour, bool isTiled) {
    const Outline floor = Oblong(left, y, right - left, FloorDepth);
    pen.Fill(floor, colour);
    {
        const auto inside = pen.Clipped(floor);
        Outline pattern;
        if (isTiled) {
            for (int row = 0; row < 3; ++row) {
                // A tile leans 8 to the left over its height of 21, so each row starts 8 further
                // back to carry the slant on, and odd rows move on by one tile, 36, to make a
                // chequer: the rows start at 0, 28 and -16. The loop runs to right + 8 because a
                // tile that starts just past the edge still leans back into the floor.
                for (double x = left + row % 2 * 36 - row * 8; x < right + 8; x += 72) {
                    pattern += Svg("M{},{}h36l-8,21h-36Z", x, y + row * 21);
                }
            }
            pen.Fill(pattern, Mix(colour, Cream, 0.7));
        } else {
            for (int row = 0; row < 4; ++row) {
                pattern += Svg("M{},{}H{}", left, y + 16 + row * 16, right);
                for (double x = left + pen.Between(0, 150); x < right; x += pen.Between(90, 220)) {
                    pattern += Svg("M{},{}v16", x, y + row * 16);
                }
            }
            pen.Line(pattern, 0.5, Shade(colour, 0.22));
        }
    }
    // Stroked after the clip has ended, so that the outer half of the line is kept.
    pen.Line(floor, 0.8);
}

} // namespace bake::levels
