#pragma once

#include "engine/core/console.h"

#include <string_view>

namespace lanternook {

/// Whether a line of the game's log tells of an error: the engine's errors and worse, and the game's own log entries
/// of those severities.
bool IsErrorLine(Console::Severity severity, std::string_view text);

/// Why the game is right to log this error line under what the soak players do to it, or empty when it is a fault.
std::string_view WhyExpected(std::string_view line);

} // namespace lanternook
