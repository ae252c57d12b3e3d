/*
 * Prepares a run of the game from its options, and ends it. StartGame sets the seed, the language,
 * the timeouts and the server addresses before it asks for a scene, so that the scene finds them
 * settled.
 */
#include "app/startup.h"

#include "device/device.h"
#include "device/settings.h"
#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/storage/player_folder.h"
#include "engine/storage/preferences.h"
#include "server/server.h"

namespace lanternook {
namespace {

// Keeps its data in the player's folder, which therefore has to be open before the first use.
struct EmbeddedServer {
    Server server{{.packages = Content::Path("served"), .data = PlayerFolder::Path() / "server"}};
};

void UseEmbeddedServerWhereNoneIsSet() {
    // An address that is already set stays; if both are empty, both get the same server.
    for (std::string* const url : {&Settings::Get().contentServerUrl, &Settings::Get().gameServerUrl})
        if (url->empty())
            *url = Global<EmbeddedServer>().server.Address();
}

void UseTimeoutsOfSettings() {
    const Settings& settings = Settings::Get();
    Http::SetTimeouts({.connect = std::chrono::seconds(settings.connectTimeoutSeconds),
                       .stall = std::chrono::seconds(settings.stallTimeoutSeconds),
                       .slowest = settings.slowestBytesPerSecond});
}

void UseServer(std::string url) {
    // Both addresses end in a slash from here on: "host" becomes "host/", and "host/" stays as it
    // is.
    if (!url.ends_with('/'))
        url += '/';
    Settings::Get().contentServerUrl = url;
    Settings::Get().gameServerUrl = url;
}

} // namespace

void StartGame(const StartOptions& options) {
    // Started first, so that it hears of errors in the start-up itself.
    Device::Crashes();
    Random::Shared() = Random(options.seed);
    Localization::Select(options.locale);
    UseTimeoutsOfSettings();
    if (options.serverUrl.empty())
        UseEmbeddedServerWhereNoneIsSet();
    else
        UseServer(options.serverUrl);
    if (!options.scene.empty())
        Scene::Load(options.scene);
}

bool StopGame() {
    // Quitting comes before Close, so that what its handlers still write to the preferences is
    // saved too.
    Guard(Application::Quitting());
    return Preferences::Close();
}

} // namespace lanternook
