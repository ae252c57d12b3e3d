#pragma once

#include "bake/cats/cat.h"

namespace bake {

/// A cat's accessory as the layers of a costume.
Costume AccessoryOf(const CatLook& look);

} // namespace bake
