#pragma once

#include "engine/debug/debug_console.h"

namespace lanternook {

/// The table of the debug console's options. What is typed into them lasts until the game is closed.
std::vector<DebugCategory> DebugOptions();

} // namespace lanternook
