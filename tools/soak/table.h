#pragma once

#include "drive/driver.h"
#include "engine/storage/temporary_folder.h"

#include <deque>

namespace lanternook {

/// The game did something that no way of playing should make it do.
struct SoakFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game with every feature on, in a folder of its own, for a player that is a program. Any error line of the game
/// that is not listed as expected (expected_errors.cpp) throws `SoakFailure`, which names the last few commands.
class Table {
public:
    Table(std::uint64_t seed, Json::Map prefs);

    /// A command that cannot be carried out just now is no failure: its reply says so.
    Json Do(std::string_view command, Json::Map members = {});
    void Wait(double seconds) { Do("wait", {{"seconds", seconds}}); }
    void Restart(bool isKilled);
    void MoveClock(TimeSpan by);

    /// Waits until a button or the picture takes taps, and returns what is to be seen then.
    Json AwaitWayOn();
    static bool IsPlayable(const Json& sight);

    static int Level();
    double SecondsPlayed() const { return _secondsPlayed; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    void Launch();
    void Relaunch();

    TemporaryFolder _folder;
    DriveOptions _options;
    std::deque<std::string> _lastCommands;
    std::vector<std::string> _errors;
    double _secondsPlayed = 0;
    std::optional<Driver> _driver;
};

} // namespace lanternook
