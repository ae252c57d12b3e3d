#pragma once

#include "bake/common/image.h"

#include <string>
#include <vector>

namespace bake::levels {

/// A level as the player first sees it, with each cat ringed if asked.
Image PreviewLevel(const std::string& name, bool ringsCats);

/// Small previews side by side. Each of `names` is a level or a kind of scene; with none, every level is shown.
Image PreviewSheet(const std::vector<std::string>& names, bool ringsCats, int threads);

} // namespace bake::levels
