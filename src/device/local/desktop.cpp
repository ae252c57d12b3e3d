#include "device/local/desktop.h"

#include "device/local/script.h"
#include "engine/core/console.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lanternook {
namespace {

Routine Reap(pid_t child) {
    while (waitpid(child, nullptr, WNOHANG) == 0)
        co_await Seconds{1, Clock::Real};
}

} // namespace

void StartDesktopProgram(const std::vector<std::string>& command) {
    if (!DeviceScript::Get().hasPlayer)
        return;
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not go on holding its lock on the player's folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The game writes on past a pipe whose reader has gone; the program starts as programs expect, stopped by one.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t brokenPipes;
    sigemptyset(&brokenPipes);
    sigaddset(&brokenPipes, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &brokenPipes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0)
        Console::Warning(Format("{} cannot be started: {}", command.front(), std::strerror(error)));
    else
        Reap(child).Start();
}

} // namespace lanternook
