#pragma once

#include "engine/core/delegate.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lanternook {

/// The base of the device's interfaces. There is one of each, reached through `Device`.
class DeviceService {
public:
    DeviceService() = default;
    DeviceService(const DeviceService&) = delete;
    DeviceService& operator=(const DeviceService&) = delete;
    virtual ~DeviceService() = default;
};

/// How a request to a service ended.
struct ServiceResult {
    /// Empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

using ServiceCallback = Delegate<void(const ServiceResult&)>;

/// One named value of a reported event.
struct ServiceParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const ServiceParameter&, const ServiceParameter&) = default;
};

using ServiceParameters = std::vector<ServiceParameter>;

} // namespace lanternook
