/*
 * Builds the default values that depend on the release's settings or the platform, or that are
 * simpler to generate than to write out. Each function hands text or JSON to a row of
 * remote_table.h, and that row's field type decides whether it is stored as it is or parsed.
 * Nothing is cached here, so each walk of the table reads the settings anew.
 */
#include "game/foundation/remote/remote_defaults.h"

#include "device/settings.h"
#include "engine/data/json.h"
#include "game/foundation/remote/ad_configs.h"
#include "game/foundation/remote/level_configs.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"

namespace lanternook {
namespace {

const Settings::AdUnits& PlatformAdUnits() {
    return DefineSymbolUtility::IsIOS() ? Settings::Get().iosAdUnits : Settings::Get().androidAdUnits;
}

// Pairs ids and thresholds by position and stops at the shorter list, so nine ids against eight
// thresholds lose the ninth.
std::string Ladder(const std::vector<std::string>& adUnitIds, const std::vector<double>& thresholds) {
    std::vector<IncrementalAdUnitData> ladder;
    for (std::size_t rung = 0; rung < std::min(adUnitIds.size(), thresholds.size()); ++rung)
        ladder.push_back({.AdUnitId = adUnitIds[rung], .CpmThreshold = thresholds[rung]});
    return ToJson(ladder);
}

} // namespace

SecretText DefaultAdminIdfa() {
    return {Settings::Get().adminDeviceIds};
}

std::string DefaultServerUrl() {
    return Settings::Get().gameServerUrl;
}

std::string DefaultAssetBundleConfig() {
    const std::string& url = Settings::Get().contentServerUrl;
    return ToJson(AssetBundleConfig{
        .NormalLevelBuffer = 10,
        .DailyLevelBuffer = 2,
        .SectionBuffer = 3,
        .S3BucketURL = url,
        .BaseURL = url,
        .FallbackPath = url,
    });
}

std::string DefaultHighFloorAdUnit() {
    return PlatformAdUnits().highFloorInterstitial;
}

std::string DefaultInterstitialLadder() {
    return Ladder(PlatformAdUnits().interstitialLadder, {150, 100, 65, 45, 30, 20, 15, 10});
}

std::string DefaultRewardedLadder() {
    return Ladder(PlatformAdUnits().rewardedLadder, {200, 130, 90, 60, 40, 25, 15});
}

// Ids 177 to 179 get no entry, which leaves 503: three written out and 500 from the loop. Each
// looped entry brings its own leading comma, so the JSON needs no trimming.
std::string DefaultLegendaryLevelInfo() {
    constexpr int LastLevelId = 506;
    constexpr int FirstUnusedId = 177;
    constexpr int LastUnusedId = 179;

    std::string json = R"({"1":"2,4,5,7,8,9,11,12,14,18,19,20,22,23,25,26,27",)"
                       R"("2":"0,1,2,3,4,5,6,7,8,9",)"
                       R"("3":"2,3,8,14,18,20,22,23,26,27")";
    for (int id = 4; id <= LastLevelId; ++id)
        if (id < FirstUnusedId || id > LastUnusedId)
            json += ",\"" + std::to_string(id) + R"(":"")";
    return json + "}";
}

} // namespace lanternook
