#pragma once

#include "bake/common/image.h"

#include <vector>

namespace bake {

/// Pictures packed onto as few pages as they fit. Each is surrounded by copies of its own edge, so that neither
/// filtering nor the smaller mip levels pick up a neighbour. A large picture is a page to itself.
struct Atlas {
    static constexpr int PageSize = 2048;
    static constexpr int LargestShared = 1024;
    static constexpr int Padding = 8;

    struct Place {
        std::size_t page = 0;
        PixelRect rect;
    };

    std::vector<Image> pages;
    /// In the order of the pictures given.
    std::vector<Place> places;
};

Atlas PackAtlas(std::vector<Image> pictures);

} // namespace bake
