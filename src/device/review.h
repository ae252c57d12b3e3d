#pragma once

#include "device/device.h"
#include "device/service.h"

namespace lanternook {

/// The store's own "rate this game" dialog. It never tells what the player chose.
class ReviewService : public DeviceService {
public:
    /// Prepares the dialog.
    virtual void Request(const ServiceCallback& onDone) = 0;
    /// Shows it, and answers when it has closed. Fails without a successful `Request`.
    virtual void Launch(const ServiceCallback& onDone) = 0;
};

} // namespace lanternook
