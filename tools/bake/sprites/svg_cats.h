#pragma once

#include <string>

namespace bake {

bool HasCats(const std::string& svg);

/// `svg` with each `<cat>` element replaced by the paths of that cat. The element's children are its costume, each
/// layer slipped in among the paths at its own depth.
std::string WithCatsDrawn(const std::string& svg);

} // namespace bake
