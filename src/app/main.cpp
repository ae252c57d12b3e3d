#include "app/startup.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/app/frame.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"
#include "engine/window/message_box.h"
#include "engine/window/window.h"
#include "files/print.h"
#include "game/services/tools/tool_run.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

namespace lanternook {
namespace {

constexpr const char* Title = "Lanternook";

bool Play(const std::filesystem::path& playerFolder, const StartOptions& options) {
    PlayerFolder::Open(playerFolder);
    Window window(Title);
    Audio::OpenDevice();
    Preferences::SavingFailed().Add([](std::string_view message) { ShowMessageBox(Title, message); });
    DeviceScript::Get() = DeviceScript::ForPlayer();

    StartGame(options);
    window.Run();
    return StopGame();
}

/// A player who started the game from a desktop menu never sees the error output, so a start that cannot go on says
/// why in a box as well, wherever there is a display to show one on.
void ShowRefusal(std::string_view message) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        ShowMessageBox(Title, fmt::format("{} cannot start.\n\n{}", Title, message));
}

/// With no window, and in a temporary player's folder.
bool RunTool(const StartOptions& options) {
    constexpr float FrameSeconds = 1.0f / 60;
    Background::SetLockstep(true);
    // An error that nobody caught may have cut the run short, and then its end would never come.
    Console::Written().Add([](Console::Severity severity, std::string_view) {
        if (severity == Console::Severity::Uncaught)
            ToolRun::Get().Abandon();
    });
    StartGame(options);
    while (!ToolRun::Get().isFinished)
        StepFrame(FrameSeconds);
    return ToolRun::Get().failures == 0;
}

} // namespace
} // namespace lanternook

int main(int argc, char** argv) {
    using namespace lanternook;
    IgnoreBrokenPipes();
    std::string playerFolder = PlayerFolder::Default();
    StartOptions options{.seed = std::random_device()(), .locale = Localization::SystemLocale()};

    CLI::App app("Lanternook, a cosy game of finding hidden cats.");
    app.set_version_flag("--version", fmt::format("{} {}", Title, Application::Version()));
    app.add_option("--data", playerFolder, "The folder for progress, downloads and logs")->capture_default_str();
    app.add_option("--server", options.serverUrl, "An outside server for content and forms");
    app.add_option("--scene", options.scene, "The first scene")->capture_default_str();
    auto* const tools = app.add_option_group("Level tools");
    const auto* const check = tools->add_flag_callback(
        "--check-levels", [&] { options.scene = "LevelCheck"; }, "Loads and photographs each level");
    const auto* const number = tools->add_flag_callback(
        "--number-cats", [&] { options.scene = "Screenshot"; }, "The same, with each cat's number");
    tools->add_option("--levels", ToolRun::Get().levelString, "Their ids, joined by commas");
    tools->add_option("--sections", ToolRun::Get().levelSectionString, "A sections text, in place of --levels");
    CLI11_PARSE(app, argc, argv);

    bool hasEndedWell = false;
    const bool isTool = *check || *number;
    try {
        hasEndedWell = isTool ? RunTool(options) : Play(playerFolder, options);
    } catch (const std::exception& error) {
        Print(stderr, "{}\n", error.what());
        if (!isTool)
            ShowRefusal(error.what());
    }
    ResetGlobals();
    return hasEndedWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
