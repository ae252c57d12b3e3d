#pragma once

#include "device/device.h"
#include "device/service.h"

namespace lanternook {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string url;
    /// The bytes of a PNG file; may be empty.
    std::string picture;
    std::string pictureFileName;
};

struct ShareResult {
    bool isShared = false;
    /// What it was shared through.
    std::string target;
};

/// Passes a picture, a text and a link on to another app.
class ShareSheet : public DeviceService {
public:
    virtual void Open(const ShareRequest& request, const Delegate<void(const ShareResult&)>& onClosed) = 0;
};

/// Hands a web or mail address to whichever app the system has for it.
class AddressOpener : public DeviceService {
public:
    virtual void Open(const std::string& address) = 0;
};

} // namespace lanternook
