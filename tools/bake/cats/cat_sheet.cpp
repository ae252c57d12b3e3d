/*
 * Draws 48 cats in a grid of 8 by 6, picking each feature from the cell's index modulo the number
 * of its values. There are more cells than values of any one feature, so every value turns up.
 */
#include "bake/cats/cat_sheet.h"

#include "bake/cats/cat.h"
#include "bake/draw/canvas.h"

namespace bake {

Image DrawCatSheet() {
    constexpr int Columns = 8;
    constexpr int Rows = 6;
    constexpr Point Cell{180, 170};
    const Box sheet = Box::Sized(0, 0, Columns * Cell.x, Rows * Cell.y);

    Pen pen(2.2);
    pen.Fill(Oblong(0, 0, sheet.right, sheet.bottom), Sand);
    for (int index = 0; index < Columns * Rows; ++index) {
        // Accessories change every second cell so that they don't keep step with the five breeds
        // and two accents. The turn is pushed on by one after every nine cells; without that each
        // face would keep a single turn, as nine divides by three. Face 0 has turn -1 at index 0
        // and 0 at index 9.
        const CatLook look{.pose = static_cast<Pose>(index % PoseCount),
                           .coat = static_cast<Coat>(index % CoatCount),
                           .breed = static_cast<Breed>(index % BreedCount),
                           .face = static_cast<Face>(index % FaceCount),
                           .accessory = static_cast<Accessory>(index / 2 % AccessoryCount),
                           .accent = index % 2 == 0 ? Teal : Clay,
                           .turn = (index + index / FaceCount) % 3 - 1.0};
        const int row = index / Columns;
        // These two poses reach below their origin, so they are raised to stay in the cell.
        const double hang = look.pose == Pose::Peek || look.pose == Pose::Drape ? 60 : 0;
        const auto placed = pen.At((index % Columns + 0.5) * Cell.x, (row + 0.92) * Cell.y - hang);
        DrawCat(pen, look);
    }
    Canvas canvas(sheet, 1.5);
    canvas.Paint(pen.Marks());
    return std::move(canvas).TakePixels();
}

} // namespace bake
