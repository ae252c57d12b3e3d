/*
 * Rates the device from its processor speed and memory, keeps the score and quality in global
 * state for the static getters, and reports them to the log and analytics. The constructor does
 * this once, so the remote limit counts as it stands at that moment.
 */
#include "game/foundation/startup/lod_manager.h"

#include "device/device_info.h"
#include "engine/app/application.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "game/foundation/remote/remote_values.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"
#include "game/monetization/ads_sdk/halvo_analytics.h"
#include "game/monetization/ads_sdk/halvo_log.h"

namespace lanternook {
namespace {

struct DeviceScore {
    int score = 0;
    QualityType quality = QualityType::VeryLow;
};

QualityType QualityOf(int score) {
    constexpr int HighestVeryLowScore = 22;
    // On Android this comes before the remote limit, so a score of 22 is VeryLow however low that
    // limit is.
    if (DefineSymbolUtility::IsAndroid() && score <= HighestVeryLowScore)
        return QualityType::VeryLow;
    return score > Remote().LODLimitScore ? QualityType::High : QualityType::Low;
}

} // namespace

LODManager::LODManager() {
    if (DefineSymbolUtility::IsEditorBuild())
        return;
    const int megahertz = Device::Info().ProcessorMegahertz();
    const int megabytes = Device::Info().MemoryMegabytes();
    // Both divisions drop the remainder: 2400 MHz and 4096 MB give 24 + 8 = 32.
    const int score = megahertz / 100 + megabytes / 512;
    Global<DeviceScore>() = {score, QualityOf(score)};

    HalvoLog::Log(Format("LOD Calculated Value: {}", score), "LOD");
    // A reading of zero would distort the statistics, so such a score is only logged.
    if (megahertz != 0 && megabytes != 0)
        HalvoAnalytics::SendEvent("lod_score",
                                  {{"calculated_value", score}, {"cpu_mhz", megahertz}, {"ram_mb", megabytes}});
}

int LODManager::LodScore() {
    return Global<DeviceScore>().score;
}

QualityType LODManager::GetQualityType() {
    return Global<DeviceScore>().quality;
}

void LODManager::Initialize() {
    // Can only raise the rate: 30 leaves 60, while 120 replaces it.
    _targetFrameRate = std::max(_targetFrameRate, Application::GetTargetFrameRate());
}

} // namespace lanternook
