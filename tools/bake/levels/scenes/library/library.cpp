/*
 * Draws a library tower from the inside, starting with the dome and the far wall and then working
 * down gallery by gallery. Galleries cut by the atrium are drawn as a left and a right part, and
 * those below it run the full width of the page. The centrepiece goes in last, in front of
 * everything. Each gallery's top and floor come from the same pitch, so shelves, floors and the
 * atrium's opening line up only while all of them use it.
 */
#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/layout/sky.h"
#include "bake/levels/props/props.h"
#include "bake/levels/scenes/library/atrium.h"
#include "bake/levels/scenes/library/bays.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

// The inside of a library tower: galleries of books, wall to wall, round an atrium that rises to a glass dome.
namespace {

void DrawDome(ScenePen& pen, Colour wood) {
    DrawSky(pen, DomeFoot + 200);
    for (int rib = -5; rib <= 5; ++rib) {
        // The ribs lean inwards as they rise, from 170 apart at the foot to 70 at the top, and end
        // above the page so that no tips show.
        pen.Rod(Svg("M{},{}Q{},60 {},-40", 800 + rib * 170, DomeFoot, 800 + rib * 160, 800 + rib * 70), Gold, 8, 0.8);
    }
    pen.Rod("M-20,230Q800,130 1620,230M-20,90Q800,0 1620,90", Gold, 6, 0.8);
    DrawRailing(pen, 0, PageWidth, DomeFoot - 24, wood);
    LineUp(pen, 0, PageWidth, DomeFoot - 22, {Telescope, BigPlant, FloorGlobe, BookPile, PottedTree, Lectern, Owl}, 30);
    // Ends exactly at DomeFoot, where the atrium's wall begins.
    pen.Rect(-10, DomeFoot - Fascia, PageWidth + 20, Fascia, wood, 0);
}

// Takes y as the underside of the gallery's front edge and builds upwards from it: the edge, the
// carpet, then the back of the floor.
void DrawGalleryFloor(ScenePen& pen, double left, double right, double y, Colour wood, Colour carpet) {
    DrawFloor(pen, left, right, y - Fascia - FloorDepth, Wood, false);
    pen.Rect(left, y - Fascia - 40, right - left, 26, carpet, 0, 0.6);
    pen.Line(Svg("M{},{}H{}", left, y - Fascia - 27, right), 1, Tint(carpet, 0.6));
    LineUp(pen, left + 10, right - 10, y - Fascia - 12,
           {Armchair, BookPile, BookPile, Lectern, BookTrolley, ReadingTable, FloorGlobe, BigPlant, Pouf, Carton,
            Basket, FloorLamp, OpenFloor},
           50, 0.92);
    pen.Rect(left - 8, y - Fascia, right - left + 16, Fascia, wood, 5);
    for (double x = left + 20; x < right; x += 44) {
        pen.Fill(Star(x, y - Fascia / 2, 7, 4), Gold);
    }
}

/// Which wing each gallery is, from the dome down. Shelves alone make every tower one wall of books; lighter
/// reading rooms and cabinets among them give each its own bands.
Wing WingOf(const ScenePen& pen, int gallery) {
    using enum Wing;
    // Rows are as long as the number of galleries. If that grew, the entries left out would become
    // Stacks, the first enumerator.
    constexpr std::array<std::array<Wing, Galleries>, 3> Plans{{
        {Stacks, Stacks, Stacks, Stacks, Stacks, Stacks},
        {Stacks, Reading, Stacks, Cabinets, Reading, Stacks},
        {Reading, Stacks, Cabinets, Stacks, Stacks, Reading},
    }};
    // Called once per gallery, so the bands hold together only if Plan gives the same answer
    // throughout one tower.
    return Plans[pen.Plan(Plans.size())][gallery];
}

void DrawGallery(ScenePen& pen, double left, double right, int gallery, Colour wood, Colour paper) {
    const double top = DomeFoot + gallery * GalleryPitch;
    // The same level at which DrawGalleryFloor starts its boards, so the bays meet the floor
    // without a gap.
    const double floor = top + GalleryPitch - Fascia - FloorDepth;
    DrawBays(pen, {left, top, right, floor}, wood, paper, WingOf(pen, gallery));
    // The ladder keeps 90 from either end and its foot swings out by 40, so a narrow stretch does
    // without one.
    if (right - left > 300) {
        const double x = pen.Between(left + 90, right - 90);
        DrawLadder(pen, {x + 40 * pen.Side(), floor + 14}, {x, top + 30});
    }
    DrawGalleryFloor(pen, left, right, top + GalleryPitch, wood, pen.Pick({Clay, Teal, Plum, Blue}));
    if (pen.Chance(0.3)) {
        DrawVine(pen, pen.Pick({left + 6, right - 6}), top, pen.Roll(8, 16));
    }
}

} // namespace

void DrawLibrary(ScenePen& pen) {
    const Atrium atrium = PlanAtrium(pen);
    const Colour wood = pen.Pick({Bark, Wood, Teal, Tint(Blue, 0.1), Mix(Clay, Bark, 0.3), Sand, Mix(Sage, Leaf, 0.5)});
    const Colour paper =
        pen.Pick({Tint(Sage, 0.1), Tint(Rose, 0.1), Tint(Plum, 0.35), Tint(Gold, 0.4), Tint(Blue, 0.35)});
    const auto mirrored = pen.Transformed(EitherWayRound(pen));
    // Set before the first drawing and kept for the whole scene.
    pen.isIndoors = true;
    DrawDome(pen, wood);
    DrawAtriumWall(pen, atrium, paper);
    for (int gallery = 0; gallery < Galleries; ++gallery) {
        // With a depth of 4, galleries 0 to 3 are split and 4 and 5 run right across. Skipping the
        // rest of the loop also keeps XAt within the atrium.
        if (gallery >= atrium.depth) {
            DrawGallery(pen, -10, PageWidth + 10, gallery, wood, paper);
            continue;
        }
        const double left = atrium.XAt(gallery) - atrium.halfWidth;
        const double right = atrium.XAt(gallery) + atrium.halfWidth;
        // The lowest split gallery closes the shaft with a floor, on which the tree or the spiral
        // stair then stands.
        if (gallery + 1 == atrium.depth) {
            DrawGalleryFloor(pen, left, right, DomeFoot + atrium.depth * GalleryPitch, wood, Clay);
        }
        DrawGallery(pen, -10, left, gallery, wood, paper);
        DrawGallery(pen, right, PageWidth + 10, gallery, wood, paper);
        if (gallery % 2 == 0) {
            DrawGarland(pen, {left, DomeFoot + gallery * GalleryPitch}, {right, DomeFoot + gallery * GalleryPitch}, 30,
                        Garland::Lanterns);
        }
    }
    DrawCentrepiece(pen, atrium);
}

} // namespace bake::levels
