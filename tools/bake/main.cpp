#include "bake/common/bakery.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <thread>

namespace {

using namespace bake;

/// The steps of a build. Several may be named in one run.
void AddSteps(CLI::App& app, const Bakery& /*bakery*/) {
    app.add_subcommand("sprites", "Pack the drawings of art/ into atlas pages");
    app.add_subcommand("sounds", "Play the scores of sound/ into WAV files");
    app.add_subcommand("packages", "Draw the level pictures and the section cats");
}

/// The commands that write a PNG for a person to look at.
void AddPreviews(CLI::App& /*app*/, const Bakery& /*bakery*/) {}

} // namespace

int main(int argc, char** argv) try {
    Bakery bakery{
        .from = "content", .to = "build/content", .threads = static_cast<int>(std::thread::hardware_concurrency())};

    CLI::App app("Turns Lanternook's sources into the content the game loads.");
    app.option_defaults()->always_capture_default();
    app.add_option("--from", bakery.from, "The folder of sources");
    app.add_option("--to", bakery.to, "The folder to bake into");
    app.add_option("--jobs", bakery.threads, "How many things to bake at once")->check(CLI::PositiveNumber);
    app.require_subcommand(1, 0)->fallthrough();
    AddSteps(app, bakery);
    AddPreviews(app, bakery);

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "lanternook-bake: {}\n", error.what());
    return 1;
}
