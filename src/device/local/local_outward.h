#pragma once

#include "device/review.h"
#include "device/share.h"
#include "device/sign_in.h"
#include "engine/core/object.h"

namespace lanternook {

/// Offers the one account that each provider has on this device.
class LocalSignIn final : public SignInService, public Object {
public:
    void SignIn(SignInProvider provider, const Callback& onAnswer) override;
    /// Each sign-in asks afresh, so there is nothing to forget.
    void SignOut(SignInProvider) override {}
};

class LocalReview final : public ReviewService, public Object {
public:
    void Request(const ServiceCallback& onDone) override;
    void Launch(const ServiceCallback& onDone) override;

private:
    bool _isRequested = false;
};

/// Saves the picture in the player's `share` folder and opens it.
class LocalShareSheet final : public ShareSheet, public Object {
public:
    void Open(const ShareRequest& request, const Delegate<void(const ShareResult&)>& onClosed) override;
};

/// Opens web and mail addresses, and no other kind.
class LocalOpener final : public AddressOpener, public Object {
public:
    void Open(const std::string& address) override;
};

} // namespace lanternook
