/*
 * Drives one game through text commands and checks after each whether it logged an unexpected
 * error. Commands pass through Do, which keeps the recent ones for the failure message, adds up
 * the time played and relaunches a game that has quit. Folder and options outlive the driver, so a
 * relaunch goes on from the same folder.
 */
#include "soak/table.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "soak/expected_errors.h"

namespace lanternook {
namespace {

constexpr std::size_t CommandsRemembered = 30;
constexpr int LongestDeadEndSeconds = 40;

} // namespace

// The seed also picks the starting time, one of 14 half-day steps from 9:00 on 3 March 2025: seed
// 5 adds 60 hours, which gives 21:00 on 5 March.
Table::Table(std::uint64_t seed, Json::Map prefs)
    : _options{.playerFolder = _folder.Path(),
               .prefs = std::move(prefs),
               .remote = Json::Parse(Content::Read("remote_config.json")),
               .now = DateTime(2025, 3, 3, 9).AddHours(static_cast<double>(seed % 14) * 12),
               .start = {.seed = seed}} {
    Launch();
    // Later launches must not lay the first prefs over what the game has saved since.
    _options.prefs = Json();
}

void Table::Launch() {
    _driver.emplace(_options);
    Console::Written().Add(Unbound([&errors = _errors](Console::Severity severity, std::string_view text) {
        if (IsErrorLine(severity, text) && WhyExpected(text).empty())
            errors.emplace_back(text);
    }));
    // The level's number means nothing until the backend has answered and the sections are known.
    Wait(1);
}

Json Table::Do(std::string_view command, Json::Map members) {
    members["do"] = std::string(command);
    const std::string line = Json(std::move(members)).ToText();
    // Looks are left out and repeats folded, so a long wait in quarter seconds does not push out
    // the commands before it.
    if (command != "see" && (_lastCommands.empty() || _lastCommands.back() != line))
        _lastCommands.push_back(line);
    if (_lastCommands.size() > CommandsRemembered)
        _lastCommands.pop_front();

    const double before = Time::Elapsed(Clock::Real);
    Json reply = _driver->Run(line);
    _secondsPlayed += Time::Elapsed(Clock::Real) - before;
    if (!_errors.empty())
        Fail(_errors.front());
    // Deleting the account closes the game.
    if (_driver->HasQuit())
        Relaunch();
    return reply;
}

void Table::Relaunch() {
    // The next run goes on from the time this one had reached, moves of the clock included.
    _options.now = WallClock::Now();
    _driver.reset();
    _lastCommands.emplace_back("restart");
    Launch();
}

void Table::Restart(bool isKilled) {
    const int level = Level();
    if (isKilled)
        Relaunch();
    else
        Do("quit");
    // Do has already relaunched after a quit, so both ways this reads the level of the new run.
    if (Level() != level)
        Fail(Format("level {} became {} across a restart", level, Level()));
}

void Table::MoveClock(TimeSpan by) {
    Do("clock", {{"now", (WallClock::Now() + by).ToString()}});
}

Json Table::AwaitWayOn() {
    const double deadline = _secondsPlayed + LongestDeadEndSeconds;
    for (; _secondsPlayed < deadline; Wait(0.25))
        if (Json sight = Do("see"); !sight["buttons"].Items().empty() || IsPlayable(sight))
            return sight;
    Fail("no way on from " + Do("see").ToText());
}

// An unset state, an open popup or dialog, or a picture with no cat left to find gives false.
bool Table::IsPlayable(const Json& sight) {
    const std::string state = sight["state"].IsNull() ? "" : sight["state"].AsString();
    const bool takesTouches = state == "IDLE" || (state.starts_with("TUTORIAL_") && state != "TUTORIAL_PANEL");
    const auto isHiding = [](const Json& cat) { return !cat["found"].AsBool(); };
    return takesTouches && sight["popups"].Items().empty() && sight["dialog"].IsNull() &&
           std::ranges::any_of(sight["cats"].Items(), isHiding);
}

int Table::Level() {
    return PlayerPrefsManager::GetLevel();
}

void Table::Fail(std::string_view what) const {
    const std::vector<std::string> commands(_lastCommands.begin(), _lastCommands.end());
    throw SoakFailure(Format("seed {}, level {}, {:.0f} s in: {}\nafter:\n  {}", _options.start.seed, Level(),
                             _secondsPlayed, what, Join(commands, "\n  ")));
}

} // namespace lanternook
