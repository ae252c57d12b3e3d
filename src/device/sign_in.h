#pragma once

#include "device/device.h"
#include "device/service.h"

#include <optional>

namespace lanternook {

enum class SignInProvider {
    Phone,  ///< The account that the phone itself is signed in to.
    Social, ///< The social network's login.
};

/// Asks an account provider who the player is.
class SignInService : public DeviceService {
public:
    /// Gets the user's id, or nothing when the attempt failed or the player declined.
    using Callback = Delegate<void(const std::optional<std::string>&)>;

    virtual void SignIn(SignInProvider provider, const Callback& onAnswer) = 0;
    virtual void SignOut(SignInProvider provider) = 0;
};

} // namespace lanternook
