/*
 * Plays the game on a test's behalf by turning each action into a JSON command for the driver and
 * reading its reply. Waiting is done by looking at the screen repeatedly until a condition holds,
 * and a failed command or a vain wait throws, which ends the test. The start options, the calls
 * not yet asked for and the logged errors are kept here, outside the driver, since a restart
 * replaces the driver. Errors left over at the end fail the test.
 */
#include "journeys/journey.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/data/json.h"

#include <sqlite3.h>

namespace lanternook {
namespace {

// Also the time between the two positions that Tap compares, so changing it changes what counts as
// resting.
constexpr double SecondsBetweenLooks = 0.1;

Json ToList(Vec2 point) {
    return Json::List{point.x, point.y};
}

std::vector<std::string> Column(const Json::List& rows, std::string_view member) {
    std::vector<std::string> column;
    for (const Json& row : rows)
        column.push_back(row[member].AsString());
    return column;
}

// Compares whole entries: "Level 5" is not found in a list that has just "Level 50".
bool Holds(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

HeldWriteLock::HeldWriteLock(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &_database), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and not at the first write, so other
    // connections are kept from writing for as long as this object lives.
    EXPECT_EQ(sqlite3_exec(_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

HeldWriteLock::~HeldWriteLock() {
    // Closing the connection rolls back the open transaction, which releases the lock.
    sqlite3_close_v2(_database);
}

Journey::~Journey() {
    // The game is shut down before the errors are examined, so those logged during the shutdown
    // count as well.
    _driver.reset();
    ResetGlobals();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors in the game";
}

Json::Map Journey::PlayerAt(int level, const Json::Map& more) {
    Json::Map prefs{{"zorla_level", level}};
    for (const char* const tutorial :
         {"zorla_tutorial", "zorla_tutorial_zoom", "zorla_tutorial_hint", "zorla_tutorial_wrong_move",
          "zorla_rocket_tutorial", "zorla_unlimited_life_tutorial", "background_scan_button_used",
          "normal_timer_level_introduction_popup_shown"})
        prefs[tutorial] = 1;
    // Applied last, so a test can override anything above, for instance set one tutorial back to 0
    // to see it.
    for (const auto& [key, value] : more)
        prefs[key] = value;
    return prefs;
}

void Journey::Start(DriveOptions options) {
    // The old game has to be gone before the new one is made, since a restart uses the same player
    // folder.
    _driver.reset();
    // The options arrive as a copy. Relaunch passes this very member in, so a reference would make
    // it move from itself.
    _options = std::move(options);
    if (_options.playerFolder.empty())
        _options.playerFolder = _folder.Path();
    // A fixed moment by default, and UTC below, keep results independent of the day and the
    // machine.
    if (!_options.now)
        _options.now = DateTime(2025, 3, 7, 12);

    WallClock::SetTimeZone("UTC");
    // Connected before the driver is made, so that errors during the launch are caught too.
    // Anything below the severity of an exception is ignored.
    Console::Written().Add(Unbound([&errors = _errors](Console::Severity severity, std::string_view text) {
        if (severity >= Console::Severity::Exception)
            errors.emplace_back(text);
    }));
    _driver.emplace(_options);
}

void Journey::Restart(std::optional<DateTime> now) {
    // Lets the game quit in its own way first, unlike KillAndRestart. Without a given time the new
    // session goes on from the current game clock.
    Do("quit");
    Relaunch(now.value_or(WallClock::Now()));
}

void Journey::KillAndRestart() {
    Relaunch(WallClock::Now());
}

void Journey::Relaunch(DateTime now) {
    // Emptied so that the new session reads what the last one stored instead of getting the first
    // start's preferences again. The remote settings and switches stay.
    _options.prefs = {};
    _options.now = now;
    _calls.clear();
    Start(_options);
}

Json Journey::Send(std::string_view command, Json::Map members) {
    // Set last, so the command replaces a member of the same name.
    members["do"] = command;
    return _driver.value().Run(Json(std::move(members)).ToText());
}

Json Journey::Do(std::string_view command, Json::Map members) {
    Json reply = Send(command, std::move(members));
    if (!reply["ok"].AsBool())
        throw std::runtime_error(Format("{}: {}", command, reply["error"].AsString()));
    return reply;
}

// For commands that are expected to fail: returns the message instead of throwing, and an empty
// text means success.
std::string Journey::ErrorOf(std::string_view command, Json::Map members) {
    const Json reply = Send(command, std::move(members));
    return reply["ok"].AsBool() ? "" : reply["error"].AsString();
}

void Journey::Wait(double seconds) {
    Do("wait", {{"seconds", seconds}});
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is checked before any waiting, so one that already holds costs no time. With a
    // Patience of 2, it would be checked 21 times with 20 waits between, and then this throws.
    for (int look = 0; !condition(); ++look) {
        if (look * SecondsBetweenLooks >= Patience)
            throw std::runtime_error(Format("Waited in vain for {}. On screen: {}", what, See().ToText()));
        Wait(SecondsBetweenLooks);
    }
}

void Journey::WaitForScene(std::string_view name) {
    WaitUntil(name, [&] { return See()["scene"] == name; });
}

void Journey::WaitForText(std::string_view text) {
    WaitUntil(text, [&] { return Holds(Texts(), text); });
}

void Journey::WaitForButton(std::string_view name) {
    WaitUntil(name, [&] { return Holds(Buttons(), name); });
}

void Journey::WaitForPopup(std::string_view className) {
    WaitUntil(className, [&] { return Holds(Popups(), className); });
}

void Journey::WaitForState(std::string_view state) {
    // The state is null outside a level and then equals no name, so this also waits for the level
    // to begin.
    WaitUntil(Format("the state {}", state), [&] { return See()["state"] == Json(std::string(state)); });
}

void Journey::EnterLevel() {
    Tap("playButton");
    WaitForState("IDLE");
}

void Journey::FindCats(std::optional<int> count) {
    Do("find", count ? Json::Map{{"count", *count}} : Json::Map{});
}

void Journey::Miss(int count) {
    constexpr double LongestGrace = 1.1;
    for (int made = 0; made < count; ++made) {
        // Waits before each miss, the first included, so that one made too soon after another is
        // not passed over. Four misses therefore take at least 4.4 seconds.
        Wait(LongestGrace);
        Do("miss");
    }
}

int Journey::CountCats(std::string_view flag) {
    const Json seen = See();
    return static_cast<int>(
        std::ranges::count_if(seen["cats"].Items(), [&](const Json& cat) { return cat[flag].AsBool(); }));
}

void Journey::Tap(std::string_view button) {
    // A bobbing button counts as resting; one that is still flying in does not.
    constexpr float RestingDrift = 20;
    std::optional<Vec2> last;
    WaitUntil(button, [&] {
        // Takes the last position and clears it, so a button that disappears between two looks has
        // to be seen twice anew. Moving from x 100 to 150 is too far, while 150 to 158 counts as
        // resting.
        const std::optional<Vec2> before = std::exchange(last, std::nullopt);
        const Json view = See();
        for (const Json& seen : view["buttons"].Items())
            if (!last && seen["name"] == button)
                last = Vec2{seen["x"].AsFloat(), seen["y"].AsFloat()};
        return before && last && Distance(*before, *last) < RestingDrift;
    });
    Do("tap", {{"button", button}});
}

void Journey::TapAt(Vec2 point) {
    Do("tap", {{"x", point.x}, {"y", point.y}});
}

void Journey::Drag(Vec2 from, Vec2 to, double seconds) {
    Do("drag", {{"from", ToList(from)}, {"to", ToList(to)}, {"seconds", seconds}});
}

void Journey::Pinch(Vec2 at, float by) {
    Do("pinch", {{"at", ToList(at)}, {"by", by}});
}

void Journey::Type(std::string_view text) {
    Do("type", {{"text", text}});
}

void Journey::SetFocus(bool isOn) {
    Do("focus", {{"on", isOn}});
}

void Journey::SetClock(DateTime now) {
    Do("clock", {{"now", now.ToString()}});
}

void Journey::Set(const Json::Map& members) {
    // Sent first: if the command fails, this throws and the setting is not remembered. Remembered
    // ones are applied again at a restart.
    Do("set", members);
    for (const auto& [name, value] : members)
        _options.set.Set(name, value);
}

Json Journey::See() {
    return Do("see");
}

Journey::Strings Journey::Texts() {
    return Column(See()["texts"].Items(), "text");
}

Journey::Strings Journey::Buttons() {
    return Column(See()["buttons"].Items(), "name");
}

Journey::Strings Journey::Popups() {
    return FromJsonValue<Strings>(See()["popups"]);
}

Json Journey::Pref(std::string_view key) {
    return Do("prefs")["prefs"][key];
}

Json::List Journey::TakeCalls(std::string_view kind) {
    const Json reply = Do("calls");
    // New calls are added to those kept from earlier requests, so asking for one kind does not
    // lose the others.
    std::ranges::copy(reply["calls"].Items(), std::back_inserter(_calls));
    Json::List taken;
    // Loops over the old list while the member, now empty, is filled again. With two ad calls and
    // one analytics call, asking for "analytics" returns one and keeps two, in their order.
    for (Json& call : std::exchange(_calls, {}))
        (call["kind"] == kind ? taken : _calls).push_back(std::move(call));
    return taken;
}

Journey::Strings Journey::TakeCallNames(std::string_view kind) {
    return Column(TakeCalls(kind), "name");
}

Journey::Strings Journey::TakeErrors() {
    // Empties the list, so a test that expects errors can take them and still pass the check at
    // the end.
    return std::exchange(_errors, {});
}

void Journey::Shot(const std::filesystem::path& file) {
    Do("shot", {{"file", file.string()}});
}

} // namespace lanternook
