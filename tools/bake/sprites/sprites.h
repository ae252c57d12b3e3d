#pragma once

#include "bake/common/bakery.h"
#include "bake/common/image.h"

namespace bake {

/// Packs each group of art/ into pages under sprites/, lists them in sprites/index.json and writes icon.png.
void BakeSprites(const Bakery& bakery);

/// A contact sheet of the sprites of `group` whose names contain `filter`.
Image SpriteSheet(const Bakery& bakery, const std::string& group, std::string_view filter, int cellSize);

} // namespace bake
