#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace lanternook {

enum class HalvoLogSeverity { Info = 1, Warning, Error, Exception, Assert };

/// What an information entry is about. It only chooses the colour on the console.
enum class HalvoLogType : std::uint8_t { Undefined, InDevelopment, Database, Gameplay, UI, Analytics, Ads, IAP };

/// The game's log. Every entry goes to the console and to a daily file, which another thread writes so that no caller
/// waits for the disk; the engine's own errors are copied into it. Entries may be made from any thread.
///
/// The first entry opens the file, under "Logs" in the player's folder; quitting writes what is left and closes it.
class HalvoLog {
public:
    struct Switches {
        /// No stack is captured, so all this adds to the file is an empty line after each entry.
        std::atomic<bool> IncludeStackTrace = true;
        std::atomic<bool> DisplayLoggingActive = true;
        std::atomic<bool> FileLoggingActive = true;
    };

    static Switches& Settings();

    /// Writes nothing when the message or the tag is empty.
    static void Log(std::string_view message, std::string_view tag, HalvoLogType type = HalvoLogType::Undefined);
    static void WarningLog(std::string_view message, std::string_view tag);
    static void ErrorLog(std::string_view message, std::string_view tag);
    static void ExceptionLog(std::string_view message, std::string_view tag);
    static void AssertLog(std::string_view message, std::string_view tag);
    static void TestLog(std::string_view message);
};

} // namespace lanternook
