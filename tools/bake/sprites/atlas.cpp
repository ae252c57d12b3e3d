/*
 * Packs pictures into pages with stb_rect_pack, which here works in grid cells rather than pixels.
 * A large picture takes its own page at once, and the rest wait in a list that FillPage shortens
 * page by page. A picture's index travels as the id of its rectangle, so its place lands in the
 * right slot whatever the packing order.
 */
#include "bake/sprites/atlas.h"

#include <algorithm>
#include <stb_rect_pack.h>

namespace bake {
namespace {

/// Cells start on this grid, so no pixel of the first three mip levels is shared by two of them.
constexpr int Grid = Atlas::Padding;
constexpr int GridCells = Atlas::PageSize / Grid;

// Adds the padding of both sides and rounds up: 100 pixels need 116, which takes 15 cells or 120
// pixels.
int CellsFor(int pixels) {
    return (pixels + 2 * Atlas::Padding + Grid - 1) / Grid;
}

// Positions outside the picture repeat its nearest edge pixel. The rectangle must lie at least
// Padding inside the page, or the writes would leave it.
void PasteExtruded(Image& page, const Image& picture, PixelRect rect) {
    for (int y = -Atlas::Padding; y < rect.height + Atlas::Padding; ++y) {
        const auto from = picture.Row(std::clamp(y, 0, rect.height - 1));
        const auto to = page.Row(rect.y + y);
        for (int x = -Atlas::Padding; x < rect.width + Atlas::Padding; ++x) {
            to[rect.x + x] = from[std::clamp(x, 0, rect.width - 1)];
        }
    }
}

/// Adds one page with as many of `waiting` as fit, and takes those off the list.
void FillPage(Atlas& atlas, std::vector<stbrp_rect>& waiting, const std::vector<Image>& pictures) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(GridCells);
    stbrp_init_target(&packer, GridCells, GridCells, nodes.data(), GridCells);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    // Those left over move to the front in their old order, and the packed ones form a tail that
    // can be cut off.
    const auto firstPacked = std::stable_partition(waiting.begin(), waiting.end(),
                                                   [](const stbrp_rect& cell) { return cell.was_packed == 0; });
    const std::span packed(firstPacked, waiting.end());
    int width = 0;
    int height = 0;
    for (const stbrp_rect& cell : packed) {
        width = std::max(width, (cell.x + cell.w) * Grid);
        height = std::max(height, (cell.y + cell.h) * Grid);
    }

    Image page(width, height);
    for (const stbrp_rect& cell : packed) {
        const Image& picture = pictures[cell.id];
        const PixelRect rect{cell.x * Grid + Atlas::Padding, cell.y * Grid + Atlas::Padding, picture.Width(),
                             picture.Height()};
        PasteExtruded(page, picture, rect);
        // The page is not added yet, so the count of pages is its index.
        atlas.places[cell.id] = {atlas.pages.size(), rect};
    }
    atlas.pages.push_back(std::move(page));
    waiting.erase(firstPacked, waiting.end());
}

} // namespace

Atlas PackAtlas(std::vector<Image> pictures) {
    Atlas atlas;
    atlas.places.resize(pictures.size());

    std::vector<stbrp_rect> waiting;
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const int width = pictures[index].Width();
        const int height = pictures[index].Height();
        if (std::max(width, height) > Atlas::LargestShared) {
            atlas.places[index] = {atlas.pages.size(), {0, 0, width, height}};
            atlas.pages.push_back(std::move(pictures[index]));
        } else {
            waiting.push_back({.id = index, .w = CellsFor(width), .h = CellsFor(height)});
        }
    }
    // Ends because even the largest shared picture, 130 of 256 cells a side, fits an empty page.
    while (!waiting.empty()) {
        FillPage(atlas, waiting, pictures);
    }
    return atlas;
}

} // namespace bake
