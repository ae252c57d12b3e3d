#pragma once

#include <optional>
#include <vector>

namespace lanternook {

/// Finds room on a square page for boxes that arrive one at a time, in rows of similar height.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : _side(side) {}

    /// Nothing when the page is too full.
    std::optional<Place> Add(int width, int height);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    int _side;
    int _bottom = 0;
    std::vector<Shelf> _shelves;
};

} // namespace lanternook
