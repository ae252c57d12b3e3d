#pragma once

#include "bake/common/image.h"

#include <string>
#include <vector>

namespace bake {

struct Exhibit {
    std::string label;
    Image image;
};

/// The exhibits in a labelled grid, for a person to look over. Those larger than a cell are shrunk to fit it.
Image ContactSheet(const std::vector<Exhibit>& exhibits, int cellSize, int columns);

} // namespace bake
