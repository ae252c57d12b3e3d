#pragma once

#include "engine/core/date_time.h"
#include "engine/data/json_value.h"

namespace lanternook {

/// One thing that the sweep does in the game, through the drive tool.
struct Step {
    enum class Kind {
        /// Waits until the button can be reached, and taps it.
        Tap,
        /// Taps the button if it can be reached just now.
        TapIfShown,
        AwaitPopup,
        Wait,
        /// Puts away whatever covers the home screen, until its play button is there.
        Home,
        /// Finds all of the level's hiding cats but `count`.
        FindAllBut,
        Find,
        /// Any other command, with `members`.
        Command,
        /// Another program takes the write lock of the player's preferences, so that the game's saves fail until
        /// `AllowSaving`, or until the game is started again.
        BlockSaving,
        AllowSaving,
        /// Posts the form `name` with `members` to the sweep's own server, as another device of the player would.
        ServerForm,
    };
    Kind kind;
    std::string name;
    int count = 0;
    double seconds = 0;
    Json::Map members;

    static Step Tap(std::string button) { return {Kind::Tap, std::move(button)}; }
    static Step TapIfShown(std::string button) { return {Kind::TapIfShown, std::move(button)}; }
    static Step AwaitPopup(std::string popup) { return {Kind::AwaitPopup, std::move(popup)}; }
    static Step Wait(double seconds) { return {.kind = Kind::Wait, .seconds = seconds}; }
    static Step Home() { return {Kind::Home}; }
    static Step FindAllBut(int count) { return {.kind = Kind::FindAllBut, .count = count}; }
    static Step Find(int count) { return {.kind = Kind::Find, .count = count}; }
    static Step Command(std::string command, Json::Map members = {}) {
        return {.kind = Kind::Command, .name = std::move(command), .members = std::move(members)};
    }
    static Step BlockSaving() { return {Kind::BlockSaving}; }
    static Step AllowSaving() { return {Kind::AllowSaving}; }
    static Step ServerForm(std::string form, Json::Map fields) {
        return {.kind = Kind::ServerForm, .name = std::move(form), .members = std::move(fields)};
    }
};

/// A place where the player spends or is paid, reached by `lead` from a returning player's start, and done by the
/// first step of `act`, whose other steps play on until the game is idle again.
struct PayingAction {
    std::string name;
    /// Stored before the first start.
    Json::Map prefs;
    /// On top of the shipped remote configuration.
    Json::Map remote;
    /// The wall clock at the first start: a Friday noon unless the action needs another day.
    DateTime now = DateTime(2025, 3, 7, 12);
    /// With these redeem codes, the game's forms go to a server of the sweep's own, behind a front that loses the
    /// reply to the first redeem.
    std::string codes;
    /// The game's forms go to the sweep's own server, whose records are compared beside the stored values: who is
    /// deleted how often, who was granted which code, and what each player's record holds.
    bool comparesServer = false;
    /// The front before that server answers so many of the loads that follow a sign-in with the server's own failure,
    /// and while `isFailingDeletions`, every deletion.
    int failedSignInLoads = 0;
    bool isFailingDeletions = false;
    /// How the device's services answer, on top of purchases that complete and videos that pay.
    Json::Map set;
    std::vector<Step> lead;
    std::vector<Step> act;
    /// The game decides some frames after the first step, as a level's opening decides its rockets: until the
    /// uninterrupted run stores anything, a stop may instead leave all as a stop just before the action does.
    bool isDecidedLater = false;
    /// Where a stop leaves the player to do it again, as in a level whose finds are not stored, the way back to it
    /// from home. A run that was stopped is started again, takes these steps, the whole action and `finish`, and is
    /// closed and started again before it is compared, as a player who comes back does it again; the uninterrupted run
    /// plays `finish` after its window.
    std::vector<Step> replay;
    /// What follows the action, such as the rest of that level to its end.
    std::vector<Step> finish;
    /// Stored keys that a stopped run may leave otherwise in this action only, each with why that is no payment.
    std::vector<std::pair<std::string, std::string>> unpaid;
    /// Stored keys that the uninterrupted run leaves changed from the player's start; one that it does not is a fault
    /// of the table.
    std::vector<std::string> pays;
    /// A text that the action tells the player once, whatever the stop: the uninterrupted run shows it in its window
    /// and not again at the next start, and a stop before it has gone from the screen shows it at the next start, and
    /// one after that does not. None when empty.
    std::string told;
};

std::vector<PayingAction> AllPayingActions();

/// Plays each paying action (those named in `only`, or all) uninterrupted, and then once for each frame of its window,
/// killed at that frame, and quit cleanly at every tenth, or about one in `slice` of those stops, chosen by the seed,
/// and always those around each frame at which the uninterrupted run stored something. After each stop the game starts
/// again on the same folder, settles, and must have stored what the uninterrupted run did, and the store must hold the
/// same record. `jobs` runs at once. Prints each action's outcome and the figures; returns the number of actions that
/// failed.
int SweepPayingActions(std::uint64_t seed, const std::vector<std::string>& only, int slice, int jobs);

} // namespace lanternook
