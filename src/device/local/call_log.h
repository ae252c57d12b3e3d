#pragma once

#include "device/service.h"
#include "engine/data/json_value.h"

namespace lanternook {

/// Something that the game handed to the outside world.
struct DeviceCall {
    std::string kind;
    std::string name;
    Json params = Json::Map{};
};

/// What went out, in order, for tests and the drive tool. docs/device.md lists the kinds.
class CallLog {
public:
    static void Add(DeviceCall call);
    /// Everything since the last time.
    static std::vector<DeviceCall> Take();
    /// The same, leaving out the other kinds.
    static std::vector<DeviceCall> Take(std::string_view kind);
};

Json::Map ToJsonMap(const ServiceParameters& parameters);

} // namespace lanternook
