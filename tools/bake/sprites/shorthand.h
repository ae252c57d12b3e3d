#pragma once

#include "bake/sprites/art_library.h"

namespace bake {

/// Rewrites a source as ordinary SVG. Only its `<cat>` elements are left, to be drawn when it is rendered.
pugi::xml_document ExpandShorthand(pugi::xml_node source, const Variables& variables, ArtLibrary& library);

/// The numbers of a list such as "12,-4" or "0 0 96 96". Throws on anything else.
std::vector<double> NumbersIn(std::string_view text);

} // namespace bake
