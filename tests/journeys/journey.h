#pragma once

#include "drive/driver.h"
#include "engine/core/math.h"
#include "engine/storage/temporary_folder.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

struct sqlite3;

namespace lanternook {

/// Another program holding the write lock of the player's file, so that every save fails until it lets go.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const std::filesystem::path& file);
    ~HeldWriteLock();
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

private:
    sqlite3* _database = nullptr;
};

/// Plays the real game, in this process, through the drive tool's commands. A command that fails ends the test, and any
/// exception, uncaught or reported, in the game fails it.
///
///     TEST_F(Journey, TheHomeScreenLeadsToALevel) {
///         Start({.prefs = Json::Map{{"zorla_level", 12}}});
///         Tap("playButton");
///         WaitForText("Level 12");
///     }
class Journey : public testing::Test {
protected:
    using Strings = std::vector<std::string>;

    /// How long, in game time, a journey waits for something before it gives up.
    static constexpr double Patience = 30;

    ~Journey() override;

    /// The preferences of a player who has reached that level and seen every tutorial of a level, with `more` on top.
    static Json::Map PlayerAt(int level, const Json::Map& more = {});

    /// Unless the options say otherwise: a new player, at noon on Friday 7 March 2025, in UTC.
    void Start(DriveOptions options = {});
    /// Quits and starts again with the same folder, remote values and services, at the time it is now or at `now`.
    void Restart(std::optional<DateTime> now = std::nullopt);
    /// The same after a kill, which no quit hook hears of.
    void KillAndRestart();

    /// Any command. Returns its reply.
    Json Do(std::string_view command, Json::Map members = {});
    /// Returns the command's error, or nothing when it succeeds.
    std::string ErrorOf(std::string_view command, Json::Map members = {});

    void Wait(double seconds);
    /// Runs frames until the condition holds; `what` names it should that never happen.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    void WaitForScene(std::string_view name);
    void WaitForText(std::string_view text);
    void WaitForButton(std::string_view name);
    void WaitForPopup(std::string_view className);
    /// Such as "IDLE".
    void WaitForState(std::string_view state);

    /// From the home screen into the level, until it takes taps.
    void EnterLevel();
    /// All that are left, without a count.
    void FindCats(std::optional<int> count = std::nullopt);
    /// Wrong moves, far enough apart that each counts.
    void Miss(int count = 1);
    /// How many of the level's cats have that flag: "found" or "hinted".
    int CountCats(std::string_view flag);

    /// Waits until the button can be reached and has come to rest.
    void Tap(std::string_view button);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Pinch(Vec2 at, float by);
    void Type(std::string_view text);
    void SetFocus(bool isOn);
    void SetClock(DateTime now);
    /// How the device's services answer from now on, also after a restart.
    void Set(const Json::Map& members);

    Json See();
    Strings Texts();
    Strings Buttons();
    Strings Popups();
    /// Null when the key is not stored.
    Json Pref(std::string_view key);
    /// The calls of one kind since the last ask for that kind.
    Json::List TakeCalls(std::string_view kind);
    Strings TakeCallNames(std::string_view kind);
    /// The exceptions so far, which then no longer fail the test.
    Strings TakeErrors();
    void Shot(const std::filesystem::path& file);

    const std::filesystem::path& Folder() const { return _options.playerFolder; }

private:
    Json Send(std::string_view command, Json::Map members);
    void Relaunch(DateTime now);

    TemporaryFolder _folder;
    DriveOptions _options;
    Json::List _calls;
    Strings _errors;
    std::optional<Driver> _driver;
};

} // namespace lanternook
