/*
 * Supplies the values that depend on the device, the settings or the player's night-mode
 * preference, each looked up afresh at every call.
 */
#include "game/foundation/constants.h"

#include "device/device_info.h"
#include "device/settings.h"
#include "game/foundation/prefs/player_prefs_manager.h"

namespace lanternook {

std::string Constants::SHARE_URL() {
    return Settings::Get().shareUrl;
}

float Constants::MinBannerAreaHeight() {
    return Device::Info().IsTablet() ? 70 : 130;
}

Color BackgroundTint(Color byDay) {
    return PlayerPrefsManager::GetNightMode() == 1 ? Constants::NIGHTMODE_BG_COLOR : byDay;
}

} // namespace lanternook
