#pragma once

#include <exception>

namespace lanternook {

/// The one place that turns what happens in the game into analytics, attribution and crash reports.
class LogManager {
public:
    /// Writes an error that the game survived to the console, and reports it as non-fatal.
    static void LogException(const std::exception& exception);
};

} // namespace lanternook
