#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/storage/temporary_folder.h"
#include "soak/players.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

/// The game ended itself, as deleting the account does.
struct GameQuit {};

/// The real drive program in a process of its own, which can die at any instant like a phone's game.
class GameProcess {
public:
    GameProcess(const fs::path& folder, const fs::path& remote, const fs::path& prefs, std::uint64_t seed)
        : _errors(folder.parent_path() / "errors.txt") {
        int commands[2];
        int replies[2];
        if (pipe(commands) != 0 || pipe(replies) != 0)
            throw SoakFailure("no pipe for the game");
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "lanternook-drive";
        const std::string data = folder.string();
        const std::string remoteFile = remote.string();
        const std::string prefsFile = prefs.string();
        const std::string seedText = std::to_string(seed);

        _pid = fork();
        if (_pid == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(replies[1], STDOUT_FILENO);
            for (int end : {commands[0], commands[1], replies[0], replies[1]})
                close(end);
            if (!freopen(_errors.c_str(), "w", stderr))
                _exit(126);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--remote", remoteFile.c_str(), "--prefs",
                  prefsFile.c_str(), "--seed", seedText.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(commands[0]);
        close(replies[1]);
        _in = fdopen(commands[1], "w");
        _out = fdopen(replies[0], "r");
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    ~GameProcess() {
        std::fclose(_in);
        if (_pid > 0)
            waitpid(_pid, nullptr, 0);
        std::fclose(_out);
    }

    Json Do(std::string_view command, Json::Map members = {}) {
        Send(command, std::move(members));
        std::string line;
        for (int c; (c = std::fgetc(_out)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        if (line.empty()) {
            int status = 0;
            waitpid(_pid, &status, 0);
            _pid = -1;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                throw GameQuit();
            std::ostringstream errors;
            errors << std::ifstream(_errors).rdbuf();
            throw SoakFailure(Format("the game died during {}, saying:\n{}", command, errors.str()));
        }
        return Json::Parse(line);
    }

    /// Starts a command, and kills the process before or while it is carried out. False when the game had already
    /// ended itself.
    bool KillDuring(std::string_view command, Json::Map members, std::chrono::microseconds after) {
        Send(command, std::move(members));
        std::this_thread::sleep_for(after);
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFSIGNALED(status);
    }

private:
    void Send(std::string_view command, Json::Map members) {
        members["do"] = std::string(command);
        const std::string line = Json(std::move(members)).ToText() + "\n";
        // A game that has gone shows at the reply.
        std::fputs(line.c_str(), _in);
        std::fflush(_in);
    }

    fs::path _errors;
    pid_t _pid = -1;
    std::FILE* _in = nullptr;
    std::FILE* _out = nullptr;
};

/// What a kill must never take away or give twice.
struct Holdings {
    int level = 0;
    int hints = 0;
    int rockets = 0;
    bool isAdFree = false;

    static Holdings Of(const Json& prefs) {
        const auto number = [&](const char* key, int otherwise) {
            return prefs.Has(key) ? prefs[key].AsInt() : otherwise;
        };
        return {.level = number("zorla_level", 1),
                .hints = number("zorla_hint", 4),
                .rockets = number("zorla_rocket", 0),
                .isAdFree = number("zorla_no_ad_status", 0) == 1};
    }

    std::string ToText() const {
        return Format("level {}, {} hints, {} rockets{}", level, hints, rockets, isAdFree ? ", no ads" : "");
    }
};

/// More than any one tap, find or purchase gives at once.
constexpr int LargestGrant = 30;

/// What is wrong with what a killed action left, or nothing.
std::string Fault(const Holdings& before, const Holdings& after) {
    if (after.level < before.level)
        return "the level went back";
    if (after.level > before.level + 1)
        return "more than one level was won";
    if (before.isAdFree && !after.isAdFree)
        return "a purchase was forgotten";
    // A hint or a rocket can be spent in the killed action, but nothing can be given twice.
    if (after.hints < before.hints - 1 || after.rockets < before.rockets - 1)
        return "stock went back";
    if (after.hints > before.hints + LargestGrant || after.rockets > before.rockets + LargestGrant)
        return "stock grew by more than one grant";
    return "";
}

struct Move {
    std::string command;
    Json::Map members;
};

/// One player's folder, and the game that is killed over and over on it.
class Killer {
public:
    Killer(const fs::path& scratch, std::uint64_t seed)
        : _random(seed), _folder(scratch / "player"), _remote(scratch / "remote.json"), _prefs(scratch / "prefs.json") {
        std::ofstream(_remote) << Content::Read("remote_config.json");
        // A player who is past the lessons, somewhere in the first sections.
        std::ofstream(_prefs) << Json(Json::Map{{"zorla_level", _random.Int(2, 56)},
                                                {"zorla_tutorial", 1},
                                                {"zorla_tutorial_zoom", 1},
                                                {"zorla_tutorial_hint", 1}})
                                     .ToText();
    }

    void Start(std::uint64_t gameSeed) {
        _game.emplace(_folder, _remote, _prefs, gameSeed);
        _game->Do("set", {{"purchase", "complete"}, {"rewarded", "pay"}});
        // Long enough for the backend to answer, and for a purchase of the last run to be paid for now.
        _game->Do("wait", {{"seconds", 3}});
    }

    /// The game again, on the same folder, without storing the first start's preferences over what it has saved.
    void Restart(std::uint64_t gameSeed) {
        _game.reset();
        std::ofstream(_prefs, std::ios::trunc) << "{}";
        Start(gameSeed);
    }

    /// Plays a while, then kills the game during one more move. Returns what the player held just before that move, or
    /// nothing when the game was not killed after all.
    std::optional<Holdings> PlayAndKill() {
        try {
            for (int count = _random.Int(0, 30); count > 0; --count) {
                Move move = RandomAction();
                _game->Do(move.command, std::move(move.members));
            }
            Holdings before = Held();
            Move last = RandomAction();
            const std::chrono::microseconds delay(_random.Int(0, 250'000));
            if (!_game->KillDuring(last.command, std::move(last.members), delay))
                return std::nullopt;
            return before;
        } catch (const GameQuit&) {
            // Deleting the account starts the player afresh, and is no kill.
            return std::nullopt;
        }
    }

    Holdings Held() { return Holdings::Of(_game->Do("prefs")["prefs"]); }

private:
    Move RandomAction() {
        const Json sight = _game->Do("see");
        const Json::List& buttons = sight["buttons"].Items();
        const int roll = _random.Int(0, 10);
        if (roll < 5 && !buttons.empty())
            return {"tap", {{"button", _random.Pick(buttons)["name"]}}};
        if (roll < 8)
            return {"find", {{"count", _random.Int(1, 30)}}};
        if (roll < 9)
            return {"drag",
                    {{"from", Json::List{Screen::Width() / 2, Screen::Height() / 2}},
                     {"to", Json::List{_random.Float(0, Screen::Width()), _random.Float(0, Screen::Height())}},
                     {"seconds", 0.3}}};
        return {"wait", {{"seconds", _random.Float(0.2f, 3)}}};
    }

    Random _random;
    fs::path _folder;
    fs::path _remote;
    fs::path _prefs;
    std::optional<GameProcess> _game;
};

} // namespace

void KillAtRandom(std::uint64_t seed, int kills) {
    // A game that has gone is found at its missing reply, not by a signal at the next command.
    std::signal(SIGPIPE, SIG_IGN);
    TemporaryFolder scratch;
    Killer killer(scratch.Path(), seed);
    int kill = 0;
    try {
        killer.Start(seed);
        for (kill = 1; kill <= kills; ++kill) {
            const std::optional<Holdings> before = killer.PlayAndKill();
            killer.Restart(seed + kill);
            if (!before)
                continue;
            const Holdings after = killer.Held();
            if (const std::string fault = Fault(*before, after); !fault.empty())
                throw SoakFailure(Format("{} (before: {}; after: {})", fault, before->ToText(), after.ToText()));
        }
    } catch (const SoakFailure& failure) {
        throw SoakFailure(Format("seed {}, kill {}: {}", seed, kill, failure.what()));
    }
}

} // namespace lanternook
