#include "app/startup.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"
#include "engine/window/message_box.h"
#include "engine/window/window.h"

#include <CLI/CLI.hpp>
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

} // namespace
} // namespace lanternook

int main(int argc, char** argv) {
    using namespace lanternook;
    std::string playerFolder = PlayerFolder::Default();
    StartOptions options{.seed = std::random_device()(), .locale = Localization::SystemLocale()};

    CLI::App app("Lanternook, a cosy game of finding hidden cats.");
    app.set_version_flag("--version", fmt::format("{} {}", Title, Application::Version()));
    app.add_option("--data", playerFolder, "The folder for progress, downloads and logs")->capture_default_str();
    app.add_option("--server", options.serverUrl, "An outside server for content and forms");
    app.add_option("--scene", options.scene, "The first scene")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    bool hasEndedWell = false;
    try {
        hasEndedWell = Play(playerFolder, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    ResetGlobals();
    return hasEndedWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
