/*
 * Lays out pictures row by row in a grid of equal cells, each centred above its label. The sheet's
 * size follows from the number of exhibits, and `columns` must be at least 1 because it divides.
 */
#include "bake/common/contact_sheet.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int Gap = 14;
constexpr int LabelHeight = 26;

Image Fitted(const Image& image, int size) {
    // Including `size` keeps small pictures from being enlarged. For a size of 100, 400 x 200
    // becomes 100 x 50, while 50 x 20 stays as it is. A very thin picture keeps at least one
    // pixel.
    const int longest = std::max({image.Width(), image.Height(), size});
    return image.Resized(std::max(image.Width() * size / longest, 1), std::max(image.Height() * size / longest, 1));
}

void Label(cairo_t* context, const std::string& text, double size, double centre, double baseline) {
    cairo_select_font_face(context, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    cairo_set_source_rgb(context, 0.18, 0.11, 0.22);
    cairo_move_to(context, centre - extents.x_advance / 2, baseline);
    cairo_show_text(context, text.c_str());
}

} // namespace

Image ContactSheet(const std::vector<Exhibit>& exhibits, int cellSize, int columns) {
    const int count = static_cast<int>(exhibits.size());
    const int stepX = cellSize + Gap;
    const int stepY = cellSize + LabelHeight + Gap;
    // The row count rounds up: 7 exhibits in 3 columns give 9 / 3 = 3 rows.
    Image sheet(Gap + stepX * std::min(columns, count), Gap + stepY * ((count + columns - 1) / columns));

    // A middle tone, against which both ink and white can be judged.
    const Context context = sheet.Draw();
    cairo_set_source_rgb(context.get(), 0.66, 0.72, 0.82);
    cairo_paint(context.get());

    for (int index = 0; index < count; ++index) {
        const int left = Gap + stepX * (index % columns);
        const int top = Gap + stepY * (index / columns);
        const Image image = Fitted(exhibits[index].image, cellSize);
        sheet.Paste(image, left + (cellSize - image.Width()) / 2, top + (cellSize - image.Height()) / 2);
        // The text grows with the cell up to 18, reached at a cell size of 216.
        Label(context.get(), exhibits[index].label, std::min(cellSize / 12.0, 18.0), left + cellSize / 2.0,
              top + cellSize + LabelHeight - 4);
    }
    return sheet;
}

} // namespace bake
