#pragma once

#include "engine/core/date_time.h"
#include "engine/data/json_value.h"

#include <chrono>
#include <filesystem>
#include <sys/types.h>

namespace lanternook {

/// The game ended itself, as deleting the account does.
struct GameQuit {};

/// The real drive program in a process of its own, which can die at any instant like a phone's game. Its errors go to
/// errors.txt beside the player's folder.
class GameProcess {
public:
    /// `killSignal` is what the soak kills with; another stands in for a game that dies by itself at that moment.
    GameProcess(const std::filesystem::path& folder, const std::filesystem::path& remote,
                const std::filesystem::path& prefs, std::uint64_t seed, DateTime now, int killSignal);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    Json Do(std::string_view command, Json::Map members = {});

    /// Starts a command, and kills the process before or while it is carried out. False when the game had already
    /// ended itself. Only the soak's own kill is a kill: a crash or an abort just then is a failure like any other.
    bool KillDuring(std::string_view command, Json::Map members, std::chrono::microseconds after);
    /// Kills the process between two commands, as the phone's system does.
    void Kill();

private:
    std::string Errors() const;
    void Send(std::string_view command, Json::Map members);
    /// Waits for the process that was just killed.
    bool IsKilled(std::string_view command);

    std::filesystem::path _errors;
    int _killSignal;
    pid_t _pid = -1;
    std::FILE* _in = nullptr;
    std::FILE* _out = nullptr;
};

} // namespace lanternook
