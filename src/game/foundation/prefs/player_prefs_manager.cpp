/*
 * Defines the preference calls that need the remote configuration or the whole store. The getters
 * use the remote value only while nothing usable is stored.
 */
#include "game/foundation/prefs/player_prefs_manager.h"

#include "engine/storage/preferences.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

int SettingsPrefs::GetNightMode() {
    return NightMode.GetOr(Remote().NightModeDefault);
}

int DailyPrefs::GetFortuneWheelRemainingFreeSpinCount() {
    return FreeSpinsLeft.GetOr(Remote().FortuneWheelConfig.FreeSpinCount);
}

void DailyPrefs::DecreaseFortuneWheelRemainingFreeSpinCount() {
    // The first decrease turns the remote default into a stored value: with 3 free spins
    // configured it stores 2, and from then on the stored count wins over the remote one.
    FreeSpinsLeft.Set(GetFortuneWheelRemainingFreeSpinCount() - 1);
}

int DailyPrefs::GetFortuneWheelRemainingAdSpinCount() {
    return AdSpinsLeft.GetOr(Remote().FortuneWheelConfig.SpinCount);
}

void DailyPrefs::DecreaseFortuneWheelRemainingAdSpinCount() {
    AdSpinsLeft.Set(GetFortuneWheelRemainingAdSpinCount() - 1);
}

void PlayerPrefsManager::DeleteAllKeyExceptNoAd() {
    // Must be read before the wipe, which removes this key too.
    const int noAdStatus = GetNoAdStatus();
    Preferences::DeleteAll();
    SetNoAdStatus(noAdStatus);
}

} // namespace lanternook
