#pragma once

#include "bake/common/image.h"

namespace bake {

/// Every pose, coat, breed, face and accessory side by side, for a person to look over.
Image DrawCatSheet();

} // namespace bake
