#pragma once

#include "bake/common/bakery.h"

namespace bake {

/// Plays each sound/<name>.score into audio/<name>.wav.
void BakeSounds(const Bakery& bakery);

} // namespace bake
