/*
 * Sends each message to stderr if it is severe enough, and to the listeners whatever its severity.
 */
#include "engine/core/console.h"

#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"

#include <cstdio>

namespace lanternook {
namespace {

struct ConsoleState {
    Console::Severity printed = Console::Severity::Warning;
    Signal<Console::Severity, std::string_view> written;
    bool isTellingListeners = false;
};

} // namespace

void Console::Write(Severity severity, std::string_view text) {
    auto& console = Global<ConsoleState>();
    // Relies on the severities being declared from least to most severe.
    if (severity >= console.printed)
        std::fputs(Format("{}: {}\n", EnumName(severity), text).c_str(), stderr);
    // A message written while listeners are being told is printed at most, not passed on;
    // otherwise a listener that writes to the console would call itself without end.
    if (std::exchange(console.isTellingListeners, true))
        return;
    Guard([&] { console.written(severity, text); });
    console.isTellingListeners = false;
}

void Console::SetPrintedSeverity(Severity severity) {
    Global<ConsoleState>().printed = severity;
}

Signal<Console::Severity, std::string_view>& Console::Written() {
    return Global<ConsoleState>().written;
}

void ReportUncaughtError() {
    try {
        // Rethrows the error being handled, so this may only be called from within a catch block;
        // elsewhere it ends the program. An `ExpectedError` is dropped in silence.
        throw;
    } catch (const ExpectedError&) {
    } catch (const std::exception& error) {
        Console::Write(Console::Severity::Uncaught, error.what());
    } catch (...) {
        Console::Write(Console::Severity::Uncaught, "An error of an unknown type");
    }
}

} // namespace lanternook
