#pragma once

#include "device/device.h"
#include "device/service.h"

namespace lanternook {

/// The social network's measurement of the game. Its login is one of `SignInService`'s providers.
class SocialService : public DeviceService {
public:
    /// The network's standard event for a milestone level, and that event's parameter.
    static constexpr const char* LevelAchievedEvent = "level_achieved";
    static constexpr const char* LevelParameter = "level";

    virtual void Start(const Action& onDone) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const std::string& name, const ServiceParameters& parameters = {}) = 0;
};

} // namespace lanternook
