#pragma once

#include "game/foundation/service_locator.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lanternook {

/// The few vibrations that the game knows, on the device's motor.
struct Vibration {
    static void Vibrate();
    static void VibrateTinyPop() { VibrateAndroid(25); }
    static void VibratePop() { VibrateAndroid(50); }
    static void VibratePeek() { VibrateAndroid(100); }
    static void VibrateNope();
    static void VibrateAndroid(std::int64_t milliseconds);
    static void VibrateAndroid(std::span<const std::int64_t> pattern, int repeat);
    static void CancelAndroid();
    static bool HasVibrator();
    /// The API level; 0 on any other system.
    static int AndroidVersion();
};

/// Feedback by what it means in the game. Nothing vibrates while the player has haptics switched off.
class HapticManager {
public:
    virtual ~HapticManager() = default;

    virtual void RewardButtonHaptic() { TinyPopHaptic(); }
    virtual void CatFindHaptic() { TinyPopHaptic(); }
    virtual void WrongMoveHaptic() { PopHaptic(); }
    virtual void LevelCompleteHaptic() { PopHaptic(); }
    virtual void LevelFailHaptic() {}

    void NormalHaptic() { IfOn(Vibration::Vibrate); }
    void TinyPopHaptic() { IfOn(Vibration::VibrateTinyPop); }
    void PopHaptic() { IfOn(Vibration::VibratePop); }
    void PeekHaptic() { IfOn(Vibration::VibratePeek); }
    void NopeHaptic() { IfOn(Vibration::VibrateNope); }
    /// Milliseconds off and on in turn, repeated from the index `repeatCount`, or played once for -1.
    virtual void HapticPattern(std::span<const std::int64_t> pattern, int repeatCount);
    virtual void CancelHaptic() { IfOn(Vibration::CancelAndroid); }

protected:
    static bool IsOn();
    static void IfOn(void (*vibrate)());
};

using IHapticManager = HapticManager;
using AndroidHapticManager = HapticManager;

/// The same meanings in the presets and clips of the other phone.
class iOSHapticManager final : public HapticManager {
public:
    iOSHapticManager();

    void RewardButtonHaptic() override;
    void CatFindHaptic() override;
    void WrongMoveHaptic() override;
    void LevelCompleteHaptic() override;
    void LevelFailHaptic() override { HapticManager::HapticPattern(_levelFailHaptic, -1); }
    void HapticPattern(std::span<const std::int64_t>, int) override {}
    void CancelHaptic() override {}

private:
    void PlayPreset(std::initializer_list<std::int64_t> pattern) { HapticManager::HapticPattern(pattern, -1); }

    std::vector<std::int64_t> _levelCompleteHaptic;
    std::vector<std::int64_t> _levelFailHaptic;
};

/// The manager that is registered as a service.
inline IHapticManager& Haptics() {
    return Service<IHapticManager>();
}

} // namespace lanternook
