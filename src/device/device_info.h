#pragma once

#include "device/device.h"
#include "device/service.h"

namespace lanternook {

enum class DevicePlatform { Android, IOS };

/// What the game can find out about the device that it runs on.
class DeviceInfo : public DeviceService {
public:
    virtual DevicePlatform Platform() const = 0;
    /// Never empty, and the same at every start, whatever happens to the player's files.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    /// In the form "Android OS 13 / API-33 (...)".
    virtual std::string OperatingSystem() const = 0;
    /// The English name of the system's language, such as "German".
    virtual std::string SystemLanguage() const = 0;
    virtual std::string AppVersion() const = 0;
    /// 0 when unknown.
    virtual int ProcessorMegahertz() const = 0;
    /// 0 when unknown.
    virtual int MemoryMegabytes() const = 0;
    virtual bool IsTablet() const = 0;
    virtual bool IsMuteSwitchOn() const = 0;
    virtual bool IsNetworkReachable() const = 0;
};

} // namespace lanternook
