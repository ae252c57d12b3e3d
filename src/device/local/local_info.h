#pragma once

#include "device/device_info.h"
#include "device/vibrator.h"
#include "engine/core/object.h"

namespace lanternook {

/// This computer, passing as an Android phone.
class LocalInfo final : public DeviceInfo, public Object {
public:
    DevicePlatform Platform() const override { return DevicePlatform::Android; }
    std::string UniqueId() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string SystemLanguage() const override;
    std::string AppVersion() const override;
    int ProcessorMegahertz() const override;
    int MemoryMegabytes() const override;
    bool IsTablet() const override { return false; }
    bool IsMuteSwitchOn() const override { return false; }
    bool IsNetworkReachable() const override;
};

/// A desk has no motor, so vibrations reach only the call log.
class LocalVibrator final : public Vibrator, public Object {
public:
    bool IsPresent() const override { return true; }
    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) override;
    void Cancel() override;
};

/// 32 hexadecimal digits that are always the same for this device and purpose.
std::string DerivedId(std::string_view purpose);

} // namespace lanternook
