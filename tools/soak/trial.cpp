/*
 * Runs a list of cases in forked child processes, several at a time, and counts the ones that
 * fail. A trial starts the game in a fresh folder, plays by looking and acting in turn, then quits
 * and starts again from the same folder to check the saved level. Inside a trial a failure is an
 * exception; it reaches the parent as a report file and an exit status. The parent polls its
 * children, reaps those that have ended and kills those over the limits of time or memory.
 */
#include "soak/trial.h"

#include "device/settings.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "files/print.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "soak/table.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

/// Looks at the game, each followed by an action and a short wait, to win the level in.
constexpr int MostStepsALevel = 600;
/// Where a win has nowhere higher to go.
constexpr int TopLevel = std::numeric_limits<int>::max();

// The suffix leaves out the first letter, so that it matches both "settingsButton" and
// "SettingsButton".
bool IsWorthTapping(const Json& button) {
    const std::string name = button["name"].AsString();
    return !name.ends_with("ettingsButton") && name != "bannerCloseButton";
}

bool HasButton(const Json& sight, std::string_view name) {
    return std::ranges::any_of(sight["buttons"].Items(),
                               [&](const Json& button) { return button["name"].AsString() == name; });
}

/// Plays one case in this process, and says what went wrong, or nothing.
class Trial {
public:
    // The setup is held by reference and has to outlive the trial.
    Trial(const TrialSetup& setup, std::uint64_t seed)
        : _setup(setup), _random(seed), _options{.playerFolder = _folder.Path(),
                                                 .prefs = setup.prefs,
                                                 .remote = setup.remote,
                                                 .now = DateTime(2025, 3, 7, 17),
                                                 .start = {.seed = seed, .serverUrl = setup.serverUrl}} {
        // Runs before the first launch, so the game finds whatever this puts into the folder.
        if (setup.prepare)
            setup.prepare(_folder.Path());
        // The console may outlive the trial, so its listener shares the error rather than pointing into the trial.
        Console::Written().Add(Unbound(
            [error = _error, expected = setup.expectedExceptions](Console::Severity severity, std::string_view text) {
                // What was thrown past its reader is never right, whatever it says.
                const auto isExpected = [text](const std::string& part) { return text.find(part) != text.npos; };
                // The first error is kept and later ones are dropped, as they may just follow from
                // it. The list of expected texts excuses an exception, but not one of severity
                // Uncaught.
                if (severity >= Console::Severity::Exception && error->empty() &&
                    (severity == Console::Severity::Uncaught || !std::ranges::any_of(expected, isExpected)))
                    *error = text;
            }));
    }

    void Play() {
        Launch();
        // The second launch has to show what the game itself saved, so it is not given the
        // starting prefs again.
        _options.prefs = Json();
        const int level = PlayerPrefsManager::GetLevel();
        // Without a startLevel the level is compared with itself, and any level from 1 up will do.
        if (level < 1 || level != _setup.startLevel.value_or(level))
            throw SoakFailure(Format("the player stands on level {}", level));
        for (const std::string& key : _setup.keptKeys)
            if (!Preferences::HasKey(key))
                throw SoakFailure(Format("the start removed {}", key));
        if (!_setup.redeemCode.empty())
            Redeem();
        WinTheLevel(level);
        Do("wait", {{"seconds", 2}});
        Do("quit");
        _driver.reset();
        // Measured once the driver is gone and before the second launch can add to the log. A
        // limit of 0 switches the check off.
        if (const std::uintmax_t bytes = LogBytes(); _setup.mostLogBytes > 0 && bytes > _setup.mostLogBytes)
            throw SoakFailure(Format("the log holds {} bytes", bytes));
        _options.now = DateTime(2025, 3, 7, 18);
        Launch();
        // The saved level must match exactly: from level 7 it has to be 8, and 9 fails as well as
        // 7. At TopLevel adding one would overflow an int, so the same level is expected.
        const int kept = level == TopLevel ? level : level + 1;
        if (PlayerPrefsManager::GetLevel() != kept)
            throw SoakFailure(Format("the win on level {} was not kept: level {} after a restart", level,
                                     PlayerPrefsManager::GetLevel()));
        Do("quit");
        _driver.reset();
    }

private:
    void Launch() {
        _driver.emplace(_options);
        // Besides giving the game a second to start, this goes through Do, which throws for an
        // error already logged during the launch.
        Do("wait", {{"seconds", 1}});
    }

    Json Do(std::string_view command, Json::Map members = {}) {
        members["do"] = std::string(command);
        const Json reply = _driver->Run(Json(std::move(members)).ToText());
        // Checked before the quit below, so that a game which logs an error and then closes is
        // reported with the error, the more telling of the two.
        if (!_error->empty())
            throw SoakFailure(*_error);
        if (_driver->HasQuit() && command != "quit")
            throw SoakFailure("the game quit by itself");
        return reply;
    }

    void Redeem() {
        constexpr double MostSeconds = 10;
        const auto answer = Http::Send(
            {.url = Settings::Get().gameServerUrl + "redeem.php", .form = HttpForm{{"code", _setup.redeemCode}}});
        // The waits keep the game running while the request is out. Time is counted in game
        // seconds, and the limit is tested before a wait: the last one begins at 10, so the
        // failure comes after 21 waits, or 10.5 s. What the answer says is not looked at here.
        for (double waited = 0; !answer->IsDone(); waited += 0.5) {
            if (waited > MostSeconds)
                throw SoakFailure(Format("the code {} was not answered in {} s", _setup.redeemCode, MostSeconds));
            Do("wait", {{"seconds", 0.5}});
        }
    }

    /// At the top of the range the level cannot go up, and the panel after the win is all there is to see of it.
    void WinTheLevel(int level) {
        // Serves the failure message alone: it tells a game that never got as far as the play
        // button from one that got stuck later.
        bool wasHome = false;
        for (int step = 0; PlayerPrefsManager::GetLevel() <= level && level != TopLevel; ++step) {
            // Steps 0 to 600 are played, and the throw comes on step 601. With 0.4 s after each
            // action that is at least 240 s of waiting.
            if (step > MostStepsALevel)
                throw SoakFailure(Format("no win on level {} in {} steps{}: {}", level, step,
                                         wasHome ? "" : ", and never home", Do("see").ToText()));
            const Json sight = Do("see");
            if (level == TopLevel && HasButton(sight, "levelEndNextButton"))
                return;
            wasHome = wasHome || HasButton(sight, "playButton");
            if (Table::IsPlayable(sight))
                PlayPicture(sight);
            else
                TapSomething(sight);
            Do("wait", {{"seconds", 0.4}});
        }
    }

    std::uintmax_t LogBytes() const {
        std::uintmax_t bytes = 0;
        std::error_code none;
        // With an error code passed in, a missing Logs folder gives an empty range instead of an
        // exception, and the sum stays 0.
        for (const auto& file : fs::directory_iterator(_folder / "Logs", none))
            bytes += file.file_size(none);
        return bytes;
    }

    void PlayPicture(const Json& sight) {
        // One shot for each level reached. _drawnLevel starts at 0, and Play refuses levels below
        // 1, so the first picture is drawn too.
        if (_setup.drawsLevels && _drawnLevel != PlayerPrefsManager::GetLevel()) {
            _drawnLevel = PlayerPrefsManager::GetLevel();
            Do("shot", {{"file", (_folder / "level.png").string()}});
        }
        const std::string state = sight["state"].AsString();
        const Vec2 middle = Screen::Size() / 2;
        // These two lessons get the gesture they are named for; the other states are played with
        // "find" or a tap.
        if (state == "TUTORIAL_ZOOM")
            Do("pinch", {{"at", Json::List{middle.x, middle.y}}, {"by", 600}});
        else if (state == "TUTORIAL_SWIPE")
            Do("drag", {{"from", Json::List{middle.x, middle.y}}, {"to", Json::List{300, 1000}}, {"seconds", 0.3}});
        else if (state == "TUTORIAL_HINT" || !Do("find", {{"count", 1}})["ok"].AsBool())
            TapSomething(Do("see"));
    }

    /// The way to the next level first, then whatever closes what is in the way.
    void TapSomething(const Json& sight) {
        Json::List buttons = sight["buttons"].Items();
        std::erase_if(buttons, std::not_fn(IsWorthTapping));
        // Nothing to tap is no failure: the caller waits and looks again, until its steps run out.
        if (buttons.empty())
            return;
        // The order of the names is their priority. A draw of 0 passes a preferred button over, so
        // that a tap which leads nowhere is not repeated for ever and the pick below can reach a
        // button that closes something.
        for (const char* const name : {"levelEndNextButton", "playButton"})
            for (const Json& button : buttons)
                if (button["name"].AsString() == name && _random.Int(0, 4) != 0) {
                    Do("tap", {{"button", name}});
                    return;
                }
        Do("tap", {{"button", _random.Pick(buttons)["name"]}});
    }

    // Declared first because _options takes its path from it. Members are destroyed in reverse
    // order, so the folder also outlives the driver that works in it.
    TemporaryFolder _folder;
    const TrialSetup& _setup;
    Random _random;
    DriveOptions _options;
    int _drawnLevel = 0;
    std::shared_ptr<std::string> _error = std::make_shared<std::string>();
    std::optional<Driver> _driver;
};

/// A case in a child process.
struct Running {
    pid_t pid;
    // Position in the list of names, also used for the child's file and folder names.
    std::size_t index;
    std::chrono::steady_clock::time_point started;
    fs::path report;
    // The highest value seen at a poll; a peak between two polls goes unnoticed.
    std::uint64_t mostBytes = 0;
};

Running Start(const std::function<void(std::size_t)>& play, std::size_t index, const fs::path& folder) {
    const fs::path report = folder / Format("case{}.txt", index);
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        // A case that is stopped leaves its folders behind, and they go with the table's.
        const fs::path own = folder / Format("case{}", index);
        fs::create_directory(own);
        // Set before the case runs, so that temporary folders made by it land inside its own.
        setenv("TMPDIR", own.c_str(), 1);
        // The warnings of junk are expected; only what goes wrong is worth printing.
        Console::SetPrintedSeverity(Console::Severity::Exception);
        std::string failure;
        try {
            play(index);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // The stream is a temporary, closed at the end of this statement, so the report is on disk
        // before the process exits.
        std::ofstream(report) << failure;
        // _exit flushes no stdio buffers, hence the flush by hand. It also skips the destructors
        // and exit handlers copied from the parent, which would otherwise clean up things the
        // parent still uses.
        std::fflush(nullptr);
        _exit(failure.empty() ? 0 : 1);
    }
    return {pid, index, std::chrono::steady_clock::now(), report};
}

/// What the process holds in memory now, or 0 once it is gone.
std::uint64_t ResidentBytes(pid_t pid) {
    std::uint64_t pages = 0;
    std::uint64_t resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages: 5000
    // resident pages of 4096 bytes make 20480000 bytes. If the file cannot be opened, both stay 0.
    std::ifstream(Format("/proc/{}/statm", pid)) >> pages >> resident;
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

/// What went wrong in a case that has ended, or nothing.
std::string Outcome(const Running& run, int status) {
    std::ifstream file(run.report);
    std::string report((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The exit status decides whether the case failed; the report only explains it. A child killed
    // by a signal may leave no report, and then the status itself is put into words.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return "";
    if (!report.empty())
        return report;
    return WIFSIGNALED(status) ? Format("the game died of signal {}", WTERMSIG(status))
                               : Format("the game exited with {}", WEXITSTATUS(status));
}

} // namespace

std::vector<std::size_t> ChosenCases(std::size_t count, std::uint64_t seed, int slice) {
    std::vector<std::size_t> chosen;
    Random random(seed);
    // A slice of 0 or less takes every case without drawing. Otherwise there is one draw per case,
    // so the same seed, count and slice give the same choice, in rising order and possibly empty.
    for (std::size_t index = 0; index < count; ++index)
        if (slice <= 0 || random.Int(0, slice) == 0)
            chosen.push_back(index);
    return chosen;
}

TrialsOutcome PlayTrials(std::span<const std::string> names, const std::function<void(std::size_t)>& play, int jobs,
                         const TrialLimits& limits) {
    TemporaryFolder folder;
    std::vector<Running> running;
    TrialsOutcome outcome;
    std::size_t next = 0;
    while (next < names.size() || !running.empty()) {
        // Fills the free places. Fewer than one job counts as one, as otherwise nothing would
        // start and the outer loop would not end.
        while (next < names.size() && std::ssize(running) < std::max(jobs, 1)) {
            running.push_back(Start(play, next, folder.Path()));
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (auto run = running.begin(); run != running.end();) {
            int status = 0;
            std::string failure;
            // Sampled before waitpid, since a reaped child has no entry in /proc any more.
            run->mostBytes = std::max(run->mostBytes, ResidentBytes(run->pid));
            const auto stop = [&](std::string why) {
                kill(run->pid, SIGKILL);
                // Waits for the killed child to be reaped, so that it does not stay behind as a
                // zombie.
                waitpid(run->pid, &status, 0);
                failure = std::move(why);
            };
            // Asked first, so a child that has just ended is judged by its own result even if it
            // is over a limit.
            if (waitpid(run->pid, &status, WNOHANG) == run->pid)
                failure = Outcome(*run, status);
            else if (limits.bytes > 0 && run->mostBytes > limits.bytes)
                stop(Format("{} MB of memory", run->mostBytes >> 20));
            else if (std::chrono::steady_clock::now() - run->started > limits.time)
                stop(Format("no kept win in {} s", limits.time.count()));
            else {
                // Still running. This is the one path that steps the iterator by hand; for an
                // ended child, erase returns the next one.
                ++run;
                continue;
            }
            outcome.mostBytes = std::max(outcome.mostBytes, run->mostBytes);
            outcome.longest = std::max(outcome.longest, std::chrono::steady_clock::now() - run->started);
            if (!failure.empty()) {
                ++outcome.failed;
                // The first line has to do here: a failure may go on for many lines.
                Print(stdout, "FAILED {}: {}\n", names[run->index], Split(failure, '\n').front());
                std::fflush(stdout);
            }
            run = running.erase(run);
        }
    }
    return outcome;
}

void PlayTrial(const TrialSetup& setup, std::uint64_t seed) {
    Trial(setup, seed).Play();
}

Json::Map PlayerAt(int level) {
    Json::Map prefs{{"zorla_level", level}};
    // Past level 1 the lessons are marked as done. PlayerAt(1) sets the level alone, and
    // PlayerAt(5) gives five entries.
    if (level > 1)
        for (const char* const lesson :
             {"zorla_tutorial", "zorla_tutorial_zoom", "zorla_tutorial_hint", "zorla_tutorial_wrong_move"})
            prefs[lesson] = 1;
    return prefs;
}

} // namespace lanternook
