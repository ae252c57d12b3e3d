/*
 * Starts the drive program as a child process and talks to it over two pipes, a line for each
 * command and a line for each reply. Do waits for the answer, while KillDuring and Kill end the
 * child and sort how it ended into killed, quit or failed. Once the child has been waited for,
 * _pid is -1 and the object takes no more commands.
 */
#include "soak/game_process.h"

#include "engine/core/strings.h"
#include "soak/table.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

/// How a process ended, as a failure names it.
std::string DeathOf(int status) {
    if (WIFSIGNALED(status))
        return Format("died of {}", strsignal(WTERMSIG(status)));
    return Format("exited with {}", WEXITSTATUS(status));
}

} // namespace

GameProcess::GameProcess(const fs::path& folder, const fs::path& remote, const fs::path& prefs, std::uint64_t seed,
                         DateTime now, int killSignal)
    : _errors(folder.parent_path() / "errors.txt"), _killSignal(killSignal) {
    // Index 0 of a pipe is for reading and 1 for writing, so the child keeps commands[0] and
    // replies[1].
    int commands[2];
    int replies[2];
    if (pipe(commands) != 0 || pipe(replies) != 0)
        throw SoakFailure("no pipe for the game");
    // Looked for beside the running program, whatever the working directory is.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "lanternook-drive";
    const std::string data = folder.string();
    const std::string remoteFile = remote.string();
    const std::string prefsFile = prefs.string();
    const std::string seedText = std::to_string(seed);
    const std::string nowText = now.ToString();

    _pid = fork();
    if (_pid == 0) {
        dup2(commands[0], STDIN_FILENO);
        dup2(replies[1], STDOUT_FILENO);
        // A child still holding commands[1] would never see its own input end.
        for (int end : {commands[0], commands[1], replies[0], replies[1]})
            close(end);
        if (!freopen(_errors.c_str(), "w", stderr))
            _exit(126);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--remote", remoteFile.c_str(), "--prefs",
              prefsFile.c_str(), "--seed", seedText.c_str(), "--now", nowText.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the buffers copied from the parent
        // unwritten, and Do then reports an exit with 127.
        _exit(127);
    }
    // While the parent held replies[1], reading would not end when the child dies.
    close(commands[0]);
    close(replies[1]);
    _in = fdopen(commands[1], "w");
    _out = fdopen(replies[0], "r");
}

GameProcess::~GameProcess() {
    // Closing its input is what makes a living child leave its command loop, so this must come
    // before the wait.
    std::fclose(_in);
    if (_pid > 0)
        waitpid(_pid, nullptr, 0);
    std::fclose(_out);
}

Json GameProcess::Do(std::string_view command, Json::Map members) {
    Send(command, std::move(members));
    std::string line;
    for (int c; (c = std::fgetc(_out)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    // No text means that the replies ended, so the child is gone or going and can be waited for.
    if (line.empty()) {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            throw GameQuit();
        throw SoakFailure(Format("the game {} during {}, saying:\n{}", DeathOf(status), command, Errors()));
    }
    return Json::Parse(line);
}

bool GameProcess::KillDuring(std::string_view command, Json::Map members, std::chrono::microseconds after) {
    Send(command, std::move(members));
    // The child works on during the sleep, so the length decides how far the command gets.
    std::this_thread::sleep_for(after);
    return IsKilled(command);
}

void GameProcess::Kill() {
    if (!IsKilled("a wait for the next command"))
        throw SoakFailure("the game had ended by itself before it was killed");
}

bool GameProcess::IsKilled(std::string_view command) {
    // The chosen signal serves for the first kill alone; SIGKILL takes its place afterwards.
    kill(_pid, std::exchange(_killSignal, SIGKILL));
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    // Only SIGKILL counts: with SIGSEGV as the chosen signal, the child's death falls through to
    // the failure below.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return false;
    throw SoakFailure(
        Format("the game {} during {}, which the soak did not do, saying:\n{}", DeathOf(status), command, Errors()));
}

std::string GameProcess::Errors() const {
    std::ostringstream errors;
    errors << std::ifstream(_errors).rdbuf();
    return errors.str().empty() ? "(nothing)" : errors.str();
}

void GameProcess::Send(std::string_view command, Json::Map members) {
    members["do"] = std::string(command);
    const std::string line = Json(std::move(members)).ToText() + "\n";
    // A game that has gone shows at the reply.
    std::fputs(line.c_str(), _in);
    // Unflushed, the line would stay here while both sides wait for each other.
    std::fflush(_in);
}

} // namespace lanternook
