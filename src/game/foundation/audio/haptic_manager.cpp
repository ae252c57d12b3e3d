#include "game/foundation/audio/haptic_manager.h"

#include "device/device_info.h"
#include "device/vibrator.h"
#include "engine/core/strings.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/runtime/resources_manager.h"

namespace lanternook {
namespace {

std::vector<std::int64_t> LoadClip(std::string_view name) {
    return ResourcesManager::GetScriptableObject<std::vector<std::int64_t>>(name).value();
}

} // namespace

void Vibration::Vibrate() {
    Device::Haptics().Vibrate();
}

void Vibration::VibrateNope() {
    constexpr std::int64_t Nope[] = {0, 50, 50, 50};
    VibrateAndroid(Nope, -1);
}

void Vibration::VibrateAndroid(std::int64_t milliseconds) {
    Device::Haptics().Vibrate(milliseconds);
}

void Vibration::VibrateAndroid(std::span<const std::int64_t> pattern, int repeat) {
    Device::Haptics().Vibrate(pattern, repeat);
}

void Vibration::CancelAndroid() {
    Device::Haptics().Cancel();
}

bool Vibration::HasVibrator() {
    return Device::Haptics().IsPresent();
}

int Vibration::AndroidVersion() {
    constexpr std::string_view Marker = "API-";
    const std::string system = Device::Info().OperatingSystem();
    const std::size_t at = system.find(Marker);
    return at == system.npos ? 0 : ParseInt(system.substr(at + Marker.size(), 2)).value_or(0);
}

bool HapticManager::IsOn() {
    return PlayerPrefsManager::GetHaptic() != 0;
}

void HapticManager::IfOn(void (*vibrate)()) {
    if (IsOn())
        vibrate();
}

void HapticManager::HapticPattern(std::span<const std::int64_t> pattern, int repeatCount) {
    if (IsOn())
        Vibration::VibrateAndroid(pattern, repeatCount);
}

iOSHapticManager::iOSHapticManager()
    : _levelCompleteHaptic(LoadClip("LevelCompleteHapticClip")), _levelFailHaptic(LoadClip("LevelFailHapticClip")) {}

void iOSHapticManager::RewardButtonHaptic() {
    PlayPreset({0, 160});
}

void iOSHapticManager::CatFindHaptic() {
    PlayPreset({0, 80});
}

void iOSHapticManager::WrongMoveHaptic() {
    PlayPreset({0, 120, 120, 40});
}

void iOSHapticManager::LevelCompleteHaptic() {
    PlayPreset({0, 40, 40, 160});
}

} // namespace lanternook
