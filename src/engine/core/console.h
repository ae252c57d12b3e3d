#pragma once

#include "engine/core/signal.h"

#include <stdexcept>
#include <string_view>

namespace lanternook {

/// The engine's own log. Warnings and worse go to standard error; listeners hear everything. Main thread only.
class Console {
public:
    /// An `Exception` is an error that the game caught and survived.
    enum class Severity { Info, Warning, Error, Exception, Uncaught };

    static void Log(std::string_view text) { Write(Severity::Info, text); }
    static void Warning(std::string_view text) { Write(Severity::Warning, text); }
    static void Error(std::string_view text) { Write(Severity::Error, text); }
    static void Write(Severity severity, std::string_view text);

    /// The least severity that is printed.
    static void SetPrintedSeverity(Severity severity);
    /// What a listener itself writes is printed but not passed round again.
    static Signal<Severity, std::string_view>& Written();
};

/// An error that is meant to cut short whatever raised it. `Guard` stops it like any other, but makes no report.
struct ExpectedError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Writes the error being handled to the console as uncaught. Call it only inside a `catch`.
void ReportUncaughtError();

/// Wraps every place where the engine calls the game: an error is reported and the frame goes on.
template <class Function>
void Guard(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportUncaughtError();
    }
}

} // namespace lanternook
