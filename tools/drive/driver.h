#pragma once

#include "app/startup.h"
#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "engine/data/json_value.h"

#include <filesystem>

namespace lanternook {

struct DriveOptions {
    std::filesystem::path playerFolder;
    /// Stored before the game starts.
    Json prefs;
    /// What a fetch of the remote configuration brings.
    Json remote;
    /// The members of a `set` command.
    Json set;
    /// The local time at the start. The machine's when empty.
    std::optional<DateTime> now;
    StartOptions start;
};

/// The real game without a window, stepped by the commands of docs/drive.md. There is one at a time. Destroying it
/// without `Quit` leaves the player's folder as a killed process would.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const DriveOptions& options);

    /// Carries out one command. A failure is a reply like any other.
    Json Run(std::string_view line);
    /// False when the player's progress could not be saved.
    bool Quit();
    bool HasQuit() const { return _hasQuit; }

    static void Step();
    /// Has `runFrame` called in place of the engine's frame, for measuring it; empty for the plain frame again.
    static void WrapFrames(Action runFrame);
    static void Wait(double seconds);
    /// The nearest whole number.
    static long FramesIn(double seconds);

private:
    /// Also tidies up after a start that failed.
    struct OwnGlobals {
        OwnGlobals() = default;
        OwnGlobals(const OwnGlobals&) = delete;
        OwnGlobals& operator=(const OwnGlobals&) = delete;
        ~OwnGlobals();
    };

    Json::Map CarryOut(const Json& command);

    OwnGlobals _globals;
    bool _hasQuit = false;
};

} // namespace lanternook
