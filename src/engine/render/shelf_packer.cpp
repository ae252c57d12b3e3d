/*
 * Puts each box on the least tall shelf with room for it, or on a new one.
 */
#include "engine/render/shelf_packer.h"

namespace lanternook {

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves)
        if (height <= shelf.height && shelf.used + width <= _side && (!best || shelf.height < best->height))
            best = &shelf;

    // Snug is at most half as tall again: a box 20 high takes a shelf of 30, but one of 31 only
    // when no new shelf fits.
    const bool isSnug = best && 2 * best->height <= 3 * height;
    if (!isSnug && width <= _side && _bottom + height <= _side) {
        best = &_shelves.emplace_back(Shelf{_bottom, height});
        _bottom += height;
    }
    if (!best)
        return std::nullopt;
    best->used += width;
    return Place{best->used - width, best->top};
}

} // namespace lanternook
