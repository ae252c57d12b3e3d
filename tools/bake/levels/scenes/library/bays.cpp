/*
 * Fills a stretch of library wall with bays and supplies the furniture that stands in front of
 * them. The wall is divided at uneven points, a drawer for each bay is dealt from a deck chosen by
 * the gallery's kind, and the pillars then cover the joins. The drawers share one signature so
 * that they can be dealt like cards, and several of them hand their stock to the same shelving
 * routine. Props are drawn about the middle of their foot, with up as negative.
 */
#include "bake/levels/scenes/library/bays.h"

#include "bake/levels/layout/rooms.h"
#include "bake/levels/layout/rows.h"
#include "bake/levels/props/props.h"

namespace bake::levels {
namespace {

const Prop Potion(30, 46, [](ScenePen& pen) {
    pen.Rect(-4, -46, 8, 8, Wood, 1, 0.6);
    // Overlaps the cork by 1, so no gap shows at the neck. The potion is painted afterwards, over
    // the lower part of the bulb.
    pen.Shape("M-5,-39H5V-27A14,14 0 1 1 -5,-27Z", Tint(Sky), 0.8);
    pen.Fill("M-12,-15H12A12,12 0 1 1 -12,-15Z", pen.AnyBold());
});

const Prop BellJar(38, 56, [](ScenePen& pen) {
    pen.Circle(0, -52, 4, Gold, 0.6);
    pen.Shape("M-16,-5V-32a16,16 0 0 1 32,0V-5Z", Tint(Sky), 0.75);
    pen.Put(pen.Pick({Mushroom, Butterfly, Snail}), 0, -6, 0.75);
    // Last, so that it covers the bottom edge of the jar.
    pen.Rect(-19, -6, 38, 6, Bark, 2, 0.7);
});

const Prop Inkwell(30, 54, [](ScenePen& pen) {
    // The quill goes first, and the well then hides the end of its stem.
    DrawLeaf(pen, {0, -16}, 16, 40, pen.Pick({Cream, Rose, Teal}), 0.22);
    pen.Shape("M-12,0V-12L-5,-18H5L12,-12V0Z", Slate, 0.8);
});

const Prop Tomes(70, 58, [](ScenePen& pen) {
    const Colour cloth = pen.AnyBold();
    for (int tome = 0; tome < 4; ++tome) {
        const double left = tome * 17 - 34;
        // One cloth in two alternating tints makes the four read as a set. At 17 each they take up
        // 68 of the prop's width of 70.
        pen.Rect(left, -56, 17, 56, Tint(cloth, tome % 2 * 0.12), 3, 0.75);
        pen.Rect(left + 4, -44, 9, 13, Cream, 1, 0);
        pen.Line(Svg("M{},-10h9", left + 4), 0.7, Gold);
    }
});

void DrawShelves(ScenePen& pen, const Box& bay, Colour wood, const Props& stock) {
    pen.Shape(Oblong(bay), Shade(wood, 0.44), 0.7);
    // Rounding down makes the shelves at least 78 apart: a bay 400 high gets five, spaced at 80. A
    // bay under 78 high gets only its dark back.
    const int shelves = static_cast<int>(bay.Height() / 78);
    const double pitch = bay.Height() / shelves;
    for (int shelf = 0; shelf < shelves; ++shelf) {
        // The top of the board, placed so that the lowest board ends flush with the bay.
        const double y = bay.top + (shelf + 1) * pitch - 9;
        // The gap between boards is pitch - 9, so stock limited to pitch - 10 clears the board
        // above by 1.
        Shelve(pen, bay.left + 2, bay.right - 2, y, stock, pitch - 10);
        pen.Rect(bay.left, y, bay.Width(), 9, wood, 1, 0.8);
    }
}

void DrawBookBay(ScenePen& pen, const Box& bay, Colour wood, Colour /*paper*/) {
    // Repeats in the list make books the usual stock. The ornament is picked once per bay, so a
    // bay never mixes two kinds.
    DrawShelves(
        pen, bay, wood,
        {Books, Books, Books, Tomes, Tomes, LeaningBooks, BookStack, pen.Pick({Candle, Hourglass, Photo, Globe})});
}

void DrawCuriosityBay(ScenePen& pen, const Box& bay, Colour wood, Colour /*paper*/) {
    DrawShelves(pen, bay, wood, {Potion, Potion, BellJar, Bottle, Jar, Owl, Inkwell, Globe, Books, Cactus});
}

void DrawCatalogueBay(ScenePen& pen, const Box& bay, Colour wood, Colour /*paper*/) {
    constexpr double Chest = 150;
    // The shelves stop where the chest begins, so the bay must be taller than the chest.
    DrawShelves(pen, {bay.left, bay.top, bay.right, bay.bottom - Chest}, wood,
                {Scrolls, Scrolls, Tomes, Inkwell, BookStack, Hatbox});
    pen.Rect(bay.left, bay.bottom - Chest, bay.Width(), Chest, wood, 1);
    const int columns = static_cast<int>(bay.Width() / 46);
    // Spreads the drawers over the whole chest with a margin of 6 at either end. A bay 193 wide
    // gets four columns of 46.25, and each drawer front is 4 narrower than its column.
    const double width = (bay.Width() - 8) / columns;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point corner{bay.left + 6 + column * width, bay.bottom - Chest + 8 + row * 34};
            DrawPanel(pen, corner.x, corner.y, width - 4, 29, wood, {0.5, 0.72});
            pen.Rect(corner.x + width / 2 - 11, corner.y + 5, 18, 8, Cream, 1, 0);
        }
    }
}

void DrawWindowBay(ScenePen& pen, const Box& bay, Colour wood, Colour paper) {
    DrawWallpaper(pen, bay, paper, Wallpaper::Diamonds);
    const double half = bay.Width() / 2 - 26;
    // With the origin 70 above the bay's foot, this puts the head of the window 40 below the bay's
    // top.
    const double height = bay.Height() - 110;
    const auto placed = pen.At(bay.Centre().x, bay.bottom - 70);
    const Outline pane =
        Svg("M{0},0V{2}Q{0},{3} 0,{4}Q{1},{3} {1},{2}V0Z", -half, half, 90 - height, 30 - height, -height);
    pen.Rod(pane, Cream, 14);
    // Painted over the frame's inner edge, with the glazing bars following on top of the view.
    DrawView(pen, pane);
    pen.Rod(Svg("M0,0V{0}M{1},-50H{2}M{1},{3}H{2}", -height, -half, half, 90 - height), Cream, 3, 0.55);
    pen.Offer("window seat", {0, -12}, Seated, {.slide = half - 36});
    // Stands 2 below the top of the cushion drawn next, which hides its foot.
    pen.Put(pen.Pick({BookStack, PottedPlant, Teapot}), half * 0.5 * pen.Side(), -12);
    pen.Rect(-half - 16, -14, 2 * half + 32, 20, pen.AnyBold(), 9);
    pen.Rect(-half - 20, 4, 2 * half + 40, 66, wood);
    Shelve(pen, -half - 10, half + 10, 62, {Books, Tomes, BookStack}, 50);
}

void DrawPortraitBay(ScenePen& pen, const Box& bay, Colour /*wood*/, Colour paper) {
    DrawWallpaper(pen, bay, paper, Wallpaper::Stripes);
    const double x = bay.Centre().x;
    pen.Put(pen.Pick({Chart, WidePicture}), x, bay.top + 124, 1.3);
    pen.Put(pen.Pick({Shelf, Shelf, ShortShelf}), x, bay.top + 222);
    for (const int side : {-1, 1}) {
        pen.Put(pen.Pick({Cameo, Lantern, Cameo}), x + side * (bay.Width() / 2 - 24), bay.top + 190, 0.8);
    }
}

// The shaft is 11 to either side of x, which is the room DrawBays leaves between bays. The collar
// and base are wider and lap over the bays, so pillars have to be drawn after them.
void DrawPillar(ScenePen& pen, double x, const Box& wall, Colour wood) {
    pen.Rect(x - 11, wall.top, 22, wall.Height(), Tint(wood, 0.12), 0, 0.9);
    pen.Line(Svg("M{0},{2}V{3}M{1},{2}V{3}", x - 4, x + 4, wall.top + 34, wall.bottom - 30), 0.45, Shade(wood, 0.3));
    pen.Rect(x - 16, wall.top + 12, 32, 12, Gold, 4, 0.75);
    pen.Rect(x - 15, wall.bottom - 20, 30, 20, wood, 2, 0.8);
}

using BayDrawer = void (*)(ScenePen& pen, const Box& bay, Colour wood, Colour paper);

/// Each wing deals from a deck of its own.
BayDrawer NextBay(ScenePen& pen, Wing wing) {
    // Repeated entries set the proportions: windows are three cards in five for Reading, and plain
    // books four in eight for Stacks. Stacks leaves the switch and takes the deck after it.
    switch (wing) {
    case Wing::Reading: return pen.Deal({DrawWindowBay, DrawWindowBay, DrawPortraitBay, DrawWindowBay, DrawBookBay});
    case Wing::Cabinets: return pen.Deal({DrawCuriosityBay, DrawCatalogueBay, DrawBookBay, DrawCuriosityBay});
    case Wing::Stacks: break;
    }
    return pen.Deal({DrawBookBay, DrawBookBay, DrawBookBay, DrawBookBay, DrawCuriosityBay, DrawCatalogueBay,
                     DrawWindowBay, DrawPortraitBay});
}

} // namespace

void DrawBays(ScenePen& pen, const Box& wall, Colour wood, Colour paper, Wing wing) {
    // A wall 900 wide gets four bays of about 225 before the uneven division. Even a wall narrower
    // than 215 keeps one.
    const int count = std::max(1, static_cast<int>(wall.Width() / 215));
    const std::vector<double> pillars = Divide(pen, wall.left, wall.right, count, 0.1);
    // Set before the bays are drawn and not put back, so it stays in force for whatever the pen
    // draws next.
    pen.clutter = LibraryClutter;
    for (int bay = 0; bay < count; ++bay) {
        // Divide gives one more position than there are bays, so bay + 1 is valid for the last
        // one.
        NextBay(pen, wing)(pen, {pillars[bay] + 11, wall.top, pillars[bay + 1] - 11, wall.bottom}, wood, paper);
    }
    for (const double x : pillars) {
        DrawPillar(pen, x, wall, wood);
    }
}

const Prop BookPile(84, 130, [](ScenePen& pen) {
    const int books = pen.Roll(4, 7);
    for (int book = 0; book < books; ++book) {
        // Each book is shifted by up to 12, which keeps its 72 within the prop's 84. The pages run
        // to the right-hand end, so the spines face left.
        const double left = pen.Between(-42, -30);
        pen.Rect(left, -17 * book - 17, 72, 17, pen.AnyBold(), 4, 0.85);
        pen.Rect(left + 9, -17 * book - 12, 63, 7, Cream, 1, 0);
    }
    // The place is on top of the last book, so it rises with the pile: four books put it at 68 and
    // seven at 119.
    pen.Offer("book pile", {0, -17 * books}, Seated, {.standIn = pen.Pick({Candle, Mug, Owl, Inkwell})});
});

const Prop Lectern(96, 140, [](ScenePen& pen) {
    pen.Shape("M-30,0L-7,-18V-90H7V-18L30,0Z", Bark);
    pen.Shape("M-46,-88H46L40,-128H-40Z", Bark);
    pen.Shape("M0,-96Q-18,-104 -40,-96L-35,-134Q-16,-142 0,-132Q16,-142 35,-134L40,-96Q18,-104 0,-96Z", Cream, 0.8);
    pen.Line("M0,-132v36M-28,-124h20M-29,-116h21M-30,-108h22M8,-124h20M8,-116h21", 0.45);
    // The ribbon comes after the book and the desk, since it hangs over the edge of both.
    pen.Shape("M4,-98h8v28l-4,-5 -4,5Z", Clay, 0.5);
});

const Prop BookTrolley(140, 140, [](ScenePen& pen) {
    const Colour paint = pen.Pick({Teal, Clay, Pine});
    // The stock stands at the heights of the two boards drawn below. The limit of 50 fits under
    // the upper board, whose underside is 53 above the lower one.
    Shelve(pen, -60, 60, -26, {Books, BookStack}, 50);
    Shelve(pen, -62, 62, -88, {Books, LeaningBooks, BookStack}, 80);
    for (const int y : {-88, -26}) {
        pen.Rect(-66, y, 132, 9, paint, 2, 0.85);
    }
    for (const int side : {-1, 1}) {
        pen.Rod(Svg("M{},-18V-112", 65 * side), paint, 5, 0.8);
        pen.Circle(50 * side, -9, 9, Gold, 0.8);
    }
});

const Prop ReadingTable(230, 150, [](ScenePen& pen) {
    // The slide of 90 stays inside the legs, which stand at 96.
    pen.Offer("under table", {0, 0}, Seated, {.slide = 90});
    DrawLegs(pen, 96, 76);
    // Overlaps the tops of the legs, which reach 76, so the joint is hidden.
    pen.Rect(-104, -80, 208, 16, Bark);
    pen.Rect(-114, -88, 228, 11, Wood, 4);
    Shelve(pen, -112, 112, -88, {TableLamp, BookStack, Inkwell, Scrolls, Mug, Hourglass, BellJar}, 80);
});

const Prop FloorGlobe(96, 140, [](ScenePen& pen) {
    pen.Rod("M-30,0L0,-36 30,0", Bark, 6, 0.85);
    pen.Put(Globe, 0, -22, 1.9);
});

} // namespace bake::levels
