/*
 * Builds the command line of the bake tool and runs the commands named on it. Each Add function
 * registers subcommands with a callback, and nothing is baked or drawn until the parse in main has
 * read the arguments and calls them. The one Bakery lives in main: the options write into it, and
 * the callbacks that need it read it through a reference. Errors thrown by a callback come back
 * out of the parse and end in main's handler.
 */
#include "bake/cats/cat_sheet.h"
#include "bake/common/bakery.h"
#include "bake/common/image_formats.h"
#include "bake/levels/level_packages.h"
#include "bake/levels/previews.h"
#include "bake/sections/sections.h"
#include "bake/sound/sounds.h"
#include "bake/sprites/sprites.h"
#include "files/print.h"

#include <CLI/CLI.hpp>
#include <thread>

namespace {

using namespace bake;

/// The steps of a build. Several may be named in one run.
void AddSteps(CLI::App& app, const Bakery& bakery) {
    app.add_subcommand("sprites", "Pack the drawings of art/ into atlas pages")->callback([&] { BakeSprites(bakery); });
    app.add_subcommand("sounds", "Play the scores of sound/ into WAV files")->callback([&] { BakeSounds(bakery); });
    app.add_subcommand("packages", "Draw the level pictures and the section cats")->callback([&] {
        // The sections are run before the level jobs are even listed, so an exception there keeps
        // the levels from starting.
        BakeSections(bakery);
        bakery.Run("levels", levels::LevelJobs());
    });
}

void AddSpriteSheet(CLI::App& app, const Bakery& bakery) {
    CLI::App* command = app.add_subcommand("sprite-sheet", "Write a group of sprites as a labelled PNG");
    const auto* group = command->add_option("group", "A folder of art/")->required();
    const auto* file = command->add_option("file", "The PNG to write")->required();
    const auto* only = command->add_option("--only", "Leave out sprites whose names lack this text");
    const auto* cell = command->add_option("--cell", "The room for each, in pixels")->default_val(220);
    // The option pointers are copied, because these locals are gone by the time the callback runs;
    // the options themselves belong to `app`. `bakery` is taken by reference, since a copy made
    // now would hold the default folders and miss --from, --to and --jobs.
    command->callback([=, &bakery] {
        const Image sheet = SpriteSheet(bakery, group->as<std::string>(), only->as<std::string>(), cell->as<int>());
        WriteFile(file->as<std::string>(), EncodePng(sheet));
    });
}

void AddSectionSheet(CLI::App& app, const Bakery& bakery) {
    CLI::App* command = app.add_subcommand("section-sheet", "Write the section cats as a labelled PNG");
    const auto* file = command->add_option("file", "The PNG to write")->required();
    const auto* only = command->add_option("--only", "Leave out packages whose names lack this text");
    const auto* cell = command->add_option("--cell", "The room for each, in pixels")->default_val(400);
    command->callback([=, &bakery] {
        WriteFile(file->as<std::string>(), EncodePng(SectionSheet(bakery, only->as<std::string>(), cell->as<int>())));
    });
}

// Takes no Bakery, so the folder and job options have no bearing on this command. The same goes
// for AddLevelPreview.
void AddCatSheet(CLI::App& app) {
    CLI::App* command = app.add_subcommand("cat-sheet", "Write the cats' poses, coats and faces as a PNG");
    const auto* file = command->add_option("file", "The PNG to write")->required();
    command->callback([=] { WriteFile(file->as<std::string>(), EncodePng(DrawCatSheet())); });
}

void AddLevelPreview(CLI::App& app) {
    CLI::App* command = app.add_subcommand("level", "Write one level's picture as a PNG");
    const auto* name = command->add_option("name", "Its package's name")->required();
    const auto* file = command->add_option("file", "The PNG to write")->required();
    const auto* rings = command->add_flag("--rings")->description("Ring the cats");
    command->callback([=] {
        WriteFile(file->as<std::string>(), EncodePng(levels::PreviewLevel(name->as<std::string>(), rings->as<bool>())));
    });
}

void AddLevelSheet(CLI::App& app, const Bakery& bakery) {
    CLI::App* command = app.add_subcommand("level-sheet", "Write a contact sheet of the levels as a PNG");
    const auto* file = command->add_option("file", "The PNG to write")->required();
    const auto* only =
        command->add_option("--only", "The levels or kinds of scene to show")->expected(1, -1)->allow_extra_args();
    const auto* rings = command->add_flag("--rings")->description("Ring the cats");
    command->callback([=, &bakery] {
        const Image sheet = levels::PreviewSheet(only->results(), rings->as<bool>(), bakery.threads);
        WriteFile(file->as<std::string>(), EncodePng(sheet));
    });
}

/// The commands that write a PNG for a person to look at.
void AddPreviews(CLI::App& app, const Bakery& bakery) {
    AddSpriteSheet(app, bakery);
    AddSectionSheet(app, bakery);
    AddCatSheet(app);
    AddLevelPreview(app);
    AddLevelSheet(app, bakery);
}

} // namespace

int main(int argc, char** argv) try {
    lanternook::IgnoreBrokenPipes();
    // Must be filled in before the options are added, because they capture these values as the
    // defaults shown in the help.
    Bakery bakery{
        .from = "content", .to = "build/content", .threads = static_cast<int>(std::thread::hardware_concurrency())};

    CLI::App app("Turns Lanternook's sources into the content the game loads.");
    // CLI11 hands option defaults on to subcommands when they are created, so this has to precede
    // them.
    app.option_defaults()->always_capture_default();
    app.add_option("--from", bakery.from, "The folder of sources");
    app.add_option("--to", bakery.to, "The folder to bake into");
    app.add_option("--jobs", bakery.threads, "How many things to bake at once")->check(CLI::PositiveNumber);
    // At least one subcommand is needed and 0 sets no upper limit, so "sprites sounds" runs both.
    // Falling through lets the shared options follow a subcommand, as in "sprites --jobs 4".
    // Subcommands inherit that setting on creation, so this line must come before AddSteps and
    // AddPreviews.
    app.require_subcommand(1, 0)->fallthrough();
    AddSteps(app, bakery);
    AddPreviews(app, bakery);

    // The macro handles only CLI11's own parse errors, among them the request for help, and
    // returns their exit code from main. Other exceptions pass through to the handler below, which
    // turns them into a message and exit code 1.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    lanternook::Print(stderr, "lanternook-bake: {}\n", error.what());
    return 1;
}
