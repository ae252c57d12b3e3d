/*
 * Reads the command line and runs one kind of soak test per call, chosen by subcommand. The
 * remote, stored, packages and sweep kinds run once, with the first seed, and return a number that
 * is zero on success. The bot, kills and monkey kinds run once per seed in a row, and report
 * failure by throwing SoakFailure, which is counted here. Either way the process exits with
 * success when nothing failed.
 */
#include "engine/core/strings.h"
#include "files/print.h"
#include "soak/paying_actions.h"
#include "soak/players.h"

#include <CLI/CLI.hpp>
#include <csignal>

int main(int argc, char** argv) {
    using namespace lanternook;
    IgnoreBrokenPipes();
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    int lastLevel = 120;
    // Handed on in seconds, so the default 10 becomes 600.
    double minutes = 10;
    int kills = 20;
    int faultSignal = SIGKILL;
    // This and `jobs` are bound to the same options of four subcommands. Sharing is sound because
    // exactly one subcommand is parsed, but a new default here changes all four.
    int slice = 0;
    int jobs = 4;

    CLI::App app("Plays Lanternook at length, and reports any error or dead end.");
    // Options of the app itself go before the subcommand, as in `--seed 5 --seeds 3 bot --to 30`;
    // a subcommand does not pass unknown options up to its parent.
    app.add_option("--seed", firstSeed, "The first seed")->capture_default_str();
    app.add_option("--seeds", seeds, "How many runs")->capture_default_str();
    CLI::App* const bot = app.add_subcommand("bot", "Plays well, from an empty folder");
    bot->add_option("--to", lastLevel, "The level to reach")->capture_default_str();
    app.add_subcommand("monkey", "Plays anyhow")
        ->add_option("--minutes", minutes, "Of game time")
        ->capture_default_str();
    CLI::App* const killing = app.add_subcommand("kills", "Kills the game's process at random moments");
    killing->add_option("--count", kills, "Kills a run")->capture_default_str();
    killing->add_option("--fault-signal", faultSignal, "Sent in place of the first kill, to check the soak itself");
    CLI::App* const remote =
        app.add_subcommand("remote", "Spoils one remote value at a time, and wins a level with it");
    remote->add_option("--slice", slice, "Plays about one case in this many, chosen by the seed; all of them at 0")
        ->capture_default_str();
    remote->add_option("--jobs", jobs, "Cases at once")->capture_default_str();
    CLI::App* const stored = app.add_subcommand(
        "stored", "Spoils one stored value or one file of the player's folder at a time, and wins a level with it");
    stored->add_option("--slice", slice, "Plays about one case in this many, chosen by the seed; all of them at 0")
        ->capture_default_str();
    stored->add_option("--jobs", jobs, "Cases at once")->capture_default_str();
    CLI::App* const packages = app.add_subcommand(
        "packages", "Serves a crafted, damaged or oversized package for the player's level, and wins a level with it");
    packages->add_option("--slice", slice, "Plays about one case in this many, chosen by the seed; all of them at 0")
        ->capture_default_str();
    packages->add_option("--jobs", jobs, "Cases at once")->capture_default_str();
    CLI::App* const sweep = app.add_subcommand(
        "sweep", "Kills or quits the game at every frame after each action that spends or pays, and compares");
    std::vector<std::string> only;
    sweep->add_option("--only", only, "The paying actions to sweep; all without it");
    sweep
        ->add_option(
            "--slice", slice,
            "Stops at about one frame in this many, chosen by the seed, and around each store; all of them at 0")
        ->capture_default_str();
    sweep->add_option("--jobs", jobs, "Cases at once")->capture_default_str();
    app.require_subcommand(1);
    // Returns from main on a bad command line and on --help, so nothing below runs with half-read
    // options.
    CLI11_PARSE(app, argc, argv);

    // The count is reduced to two exit codes, since an exit status keeps its low eight bits on
    // POSIX: 256 failures returned as they are would read as success.
    if (sweep->parsed())
        return SweepPayingActions(firstSeed, only, slice, jobs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (remote->parsed())
        return PlayRemoteJunk(firstSeed, slice, jobs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (stored->parsed())
        return PlayStoredJunk(firstSeed, slice, jobs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (packages->parsed())
        return PlayCraftedPackages(firstSeed, slice, jobs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;

    int failures = 0;
    // From seed 5, three runs play 5, 6 and 7. With --seeds 0 nothing is played and the exit is a
    // success.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Inside the loop, so that one failed seed does not stop the later ones. Exceptions of
        // other types are not caught here.
        try {
            if (bot->parsed())
                Print(stdout, "seed {} met {}\n", seed, fmt::join(PlayLikeAPlayer(seed, lastLevel), " "));
            else if (app.got_subcommand("kills"))
                KillAtRandom(seed, kills, faultSignal);
            else
                PlayLikeAMonkey(seed, minutes * 60);
        } catch (const SoakFailure& failure) {
            ++failures;
            Print(stdout, "FAILED {}\n", failure.what());
        }
        // Output to a pipe or file is buffered in full, so without this a crash in a later run
        // could lose the lines of finished ones.
        std::fflush(stdout);
    }
    Print(stdout, "{} of {} runs failed\n", failures, seeds);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
