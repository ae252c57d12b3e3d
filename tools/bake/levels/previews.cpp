/*
 * Renders finished levels into pictures for a quick look, one at a time or as a sheet.
 * PreviewLevel draws a level, then pastes the cats and the other parts back on to the picture, and
 * rings go on last so that nothing hides them. PreviewSheet picks levels by name or kind and calls
 * PreviewLevel for each of them in parallel.
 */
#include "bake/levels/previews.h"

#include "bake/common/parallel.h"
#include "bake/draw/canvas.h"
#include "bake/levels/level_art.h"

#include <mutex>

namespace bake::levels {
namespace {

void PasteCutting(Image& picture, const Cutting& cutting) {
    picture.Paste(cutting.image, static_cast<int>(std::lround(cutting.area.left * PixelsPerPage)),
                  static_cast<int>(std::lround(cutting.area.top * PixelsPerPage)));
}

void RingCats(LevelArt& art) {
    Pen pen(InkWidth);
    for (const LevelArt::Cat& cat : art.cats) {
        const Point centre = cat.seen.area.Centre();
        // The white ring is 5 wide and the red one over it 3, which leaves a white edge of 1 on
        // both sides that shows on any background.
        pen.Circle(centre.x, centre.y, 72, NoFill, 5, White);
        pen.Circle(centre.x, centre.y, 72, NoFill, 3, Hex(0xe8115b));
    }
    Canvas rings(Page, PixelsPerPage);
    rings.Paint(pen.Marks());
    art.picture.Paste(rings.Pixels(), 0, 0);
}

std::vector<std::string> LevelsNamed(const std::vector<std::string>& names) {
    std::vector<std::string> levels;
    for (const LevelPlan& plan : Catalogue()) {
        if (names.empty() || std::ranges::count(names, plan.name) + std::ranges::count(names, plan.kind->name) > 0) {
            levels.push_back(plan.name);
        }
    }
    // This throws only when nothing matches; an unknown name beside a good one is passed over.
    // PreviewSheet relies on a result that is not empty, because it divides by the number of
    // columns.
    if (levels.empty()) {
        throw std::invalid_argument("there is no such level or kind of scene");
    }
    return levels;
}

} // namespace

Image PreviewLevel(const std::string& name, bool ringsCats) {
    LevelArt art = DrawLevel(PlanOf(name));
    for (const LevelArt::Cat& cat : art.cats) {
        PasteCutting(art.picture, cat.seen);
    }
    for (const LevelArt::Part& part : art.parts) {
        PasteCutting(art.picture, part.cutting);
    }
    if (ringsCats) {
        RingCats(art);
    }
    // A member of a local is not moved on return by itself, so without the move the whole picture
    // would be copied.
    return std::move(art.picture);
}

Image PreviewSheet(const std::vector<std::string>& names, bool ringsCats, int threads) {
    constexpr int Gutter = 10;
    const std::vector<std::string> levels = LevelsNamed(names);
    const int count = static_cast<int>(levels.size());
    // Eight levels give the root of 16, so 4 columns, 2 rows and previews 625 wide.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 2.0))));
    const int rows = (count + columns - 1) / columns;
    const int width = std::max(250, 2500 / columns);
    const int height = static_cast<int>(width * PageHeight / PageWidth);

    Image sheet(columns * (width + Gutter) - Gutter, rows * (height + Gutter) - Gutter);
    std::mutex sheetMutex;
    ParallelFor(levels.size(), threads, [&](std::size_t index) {
        const Image small = PreviewLevel(levels[index], ringsCats).Resized(width, height);
        const int cell = static_cast<int>(index);
        // Only the paste is locked, so drawing and scaling run side by side. The cell comes from
        // the index, so the order in which threads finish does not matter.
        const std::lock_guard lock(sheetMutex);
        sheet.Paste(small, cell % columns * (width + Gutter), cell / columns * (height + Gutter));
    });
    return sheet;
}

} // namespace bake::levels
