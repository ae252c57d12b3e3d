/*
 * Builds the one `Settings` object from two JSON files: the shipped one, read through `Content`,
 * and the player's, looked for in `PlayerFolder`. The player's values are merged over the shipped
 * ones while both are still JSON; the result is converted, and some of its fields are then checked
 * and put back to the shipped value where they cannot be used. A player's file that cannot be read
 * or converted is passed over whole with a warning, while bad JSON in the shipped file ends in
 * `ContentError`.
 */
#include "device/settings.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/storage/player_folder.h"
#include "files/plain_file.h"

#include <algorithm>

namespace lanternook {
namespace {

constexpr const char* FileName = "settings.json";
/// Far beyond what a release's settings hold.
constexpr std::uintmax_t LargestFile = 16 << 20;

// Merges map into map, name by name and at every depth. Where either side is not a map the change
// wins outright, so a list is replaced and not joined: {"a": {"x": 1, "y": [1, 2]}} under {"a":
// {"y": [3]}} gives {"a": {"x": 1, "y": [3]}}.
Json Overlaid(Json base, const Json& changes) {
    if (!base.IsMap() || !changes.IsMap())
        return changes;
    for (const auto& [name, value] : changes.Members())
        base.Set(name, Overlaid(base[name], value));
    return base;
}

/// A control character has no place in an address, and one that ends a line would make a request of its own.
void KeepAddressesWhole(Settings& settings, const Settings& shipped) {
    // The test takes an unsigned char because a plain char may be signed, and the bytes of UTF-8
    // text from 0x80 up would then count as less than 0x20.
    const auto keepWhole = [](std::string& address, const std::string& shippedAddress, std::string_view name) {
        if (std::ranges::none_of(address, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            return;
        Console::Warning(Format("{} in {} is refused: it holds a control character", name, FileName));
        address = shippedAddress;
    };
    keepWhole(settings.contentServerUrl, shipped.contentServerUrl, "contentServerUrl");
    keepWhole(settings.gameServerUrl, shipped.gameServerUrl, "gameServerUrl");
}

/// A time-out of no time at all would be none, and leave a request to a silent server waiting for ever. So would a
/// speed of nothing at all.
void KeepTimeoutsReal(Settings& settings, const Settings& shipped) {
    // Zero and negative numbers give way to the shipped value; `least` serves only the wording of
    // the warning.
    const auto keepReal = [](int& value, int shippedValue, std::string_view name, std::string_view least) {
        if (value > 0)
            return;
        Console::Warning(Format("{} in {} is refused: it must be {} or more", name, FileName, least));
        value = shippedValue;
    };
    keepReal(settings.connectTimeoutSeconds, shipped.connectTimeoutSeconds, "connectTimeoutSeconds", "a second");
    keepReal(settings.stallTimeoutSeconds, shipped.stallTimeoutSeconds, "stallTimeoutSeconds", "a second");
    keepReal(settings.slowestBytesPerSecond, shipped.slowestBytesPerSecond, "slowestBytesPerSecond", "a byte a second");
}

Settings WithPlayersChanges(const Json& shipped) {
    const auto path = PlayerFolder::Path() / FileName;
    try {
        // When there is no text, control falls through to the shipped settings at the end, without
        // a warning.
        if (const std::optional<std::string> text = ReadPlainFile(path, LargestFile)) {
            Settings settings = FromJsonValue<Settings>(Overlaid(shipped, Json::Parse(*text).Members()));
            const Settings shippedSettings = FromJsonValue<Settings>(shipped);
            KeepAddressesWhole(settings, shippedSettings);
            KeepTimeoutsReal(settings, shippedSettings);
            return settings;
        }
    } catch (const JsonError& error) {
        Console::Warning(Format("{} is ignored: {}", path.string(), error.what()));
    } catch (const UnusableFile& error) {
        Console::Warning(Format("{} is ignored: {}", path.string(), error.what()));
    }
    // Stands outside the try: a `JsonError` from here can only come from the shipped settings, and
    // goes on to `Load`.
    return FromJsonValue<Settings>(shipped);
}

Settings Load() {
    try {
        return WithPlayersChanges(Json::Parse(Content::Read(FileName)));
    } catch (const JsonError& error) {
        throw ContentError(Format("{}: {}", FileName, error.what()));
    }
}

// The initialiser does the reading, so making this object is what loads the files. A bare
// `Settings` would hold just the defaults of its fields.
struct LoadedSettings {
    Settings settings = Load();
};

} // namespace

Settings& Settings::Get() {
    return Global<LoadedSettings>().settings;
}

std::string Settings::AttributionToken(const std::string& eventName) const {
    const std::string* const token = attributionEventTokens.Find(eventName);
    return token ? *token : "";
}

void Settings::AdUnits::Describe(JsonFields& fields) {
    fields("banner", banner);
    fields("interstitial", interstitial);
    fields("rewarded", rewarded);
    fields("highFloorInterstitial", highFloorInterstitial);
    fields("interstitialLadder", interstitialLadder);
    fields("rewardedLadder", rewardedLadder);
}

void Settings::Listing::Describe(JsonFields& fields) {
    fields("titleKey", titleKey);
    fields("price", price);
}

// The names are the keys of settings.json, so renaming one cuts off the values in existing files.
// Those of the checked fields are repeated in the warnings above.
void Settings::Describe(JsonFields& fields) {
    fields("contentServerUrl", contentServerUrl);
    fields("gameServerUrl", gameServerUrl);
    fields("remoteConfigFile", remoteConfigFile);
    fields("connectTimeoutSeconds", connectTimeoutSeconds);
    fields("stallTimeoutSeconds", stallTimeoutSeconds);
    fields("slowestBytesPerSecond", slowestBytesPerSecond);
    fields("shareUrl", shareUrl);
    fields("supportAddress", supportAddress);
    fields("privacyPolicyUrl", privacyPolicyUrl);
    fields("termsOfUseUrl", termsOfUseUrl);
    fields("adminDeviceIds", adminDeviceIds);
    fields("signInClientId", signInClientId);
    fields("attributionAppToken", attributionAppToken);
    fields("attributionEventTokens", attributionEventTokens);
    fields("attributionDailyTokens", attributionDailyTokens);
    fields("androidAdUnits", androidAdUnits);
    fields("iosAdUnits", iosAdUnits);
    fields("storeCurrency", storeCurrency);
    fields("storeListings", storeListings);
}

} // namespace lanternook
