#pragma once

#include "bake/common/bakery.h"
#include "bake/common/image.h"

namespace bake {

/// Makes a package of each section cat: its portrait, sections/<name>.svg, and its texts, sections/<name>.xml.
void BakeSections(const Bakery& bakery);

/// A contact sheet of the section cats whose package names contain `filter`, each on the circle it has to fit.
Image SectionSheet(const Bakery& bakery, std::string_view filter, int cellSize);

} // namespace bake
