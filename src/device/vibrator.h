#pragma once

#include "device/device.h"
#include "device/service.h"

#include <span>

namespace lanternook {

/// The vibration motor.
class Vibrator : public DeviceService {
public:
    virtual bool IsPresent() const = 0;
    /// The system's own default vibration.
    virtual void Vibrate() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// `pattern` is milliseconds off and on in turn. It repeats from `repeatFrom` until cancelled, or plays once for
    /// -1.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) = 0;
    virtual void Cancel() = 0;
};

} // namespace lanternook
