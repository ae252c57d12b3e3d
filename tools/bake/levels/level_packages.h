#pragma once

#include "bake/common/bakery.h"

namespace bake::levels {

/// One job for each level, which draws it and packs it as docs/packages.md describes.
std::vector<Job> LevelJobs();

} // namespace bake::levels
