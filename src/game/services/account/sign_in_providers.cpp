/*
 * Learns a player's identifier from the device itself or from one of its sign-in services, behind
 * the one interface ISignIn. ISignIn::For picks the provider, and its SignIn hands the callback a
 * SignInParameters that names the platform and tells success from failure.
 */
#include "game/services/account/sign_in_providers.h"

#include "device/device_info.h"
#include "device/sign_in.h"
#include "game/foundation/util/to_text.h"

namespace lanternook {
namespace {

class EditorSignIn final : public ISignIn {
    // This answers before SignIn returns, unlike a service that may take its time, so a caller
    // must have its own state ready before it asks.
    void SignIn(const Callback& callback) override {
        callback({.platform = SignInPlatform::EDITOR, .success = true, .userID = Device::Info().UniqueId()});
    }
    void SignOut() override {}
};

// Platform is what the result reports, while Provider is what the device layer is asked for. The
// two differ in name: GOOGLE is asked for as Phone.
template <SignInPlatform Platform, SignInProvider Provider>
class ServiceSignIn final : public ISignIn {
    void SignIn(const Callback& callback) override {
        // No identifier means failure: the result then has success false and an empty userID, and
        // errorMessage stays empty too. The callback is copied into the lambda so that it outlives
        // this call.
        Device::SignIn().SignIn(Provider, Unbound([callback](const std::optional<std::string>& id) {
                                    callback(
                                        {.platform = Platform, .success = id.has_value(), .userID = id.value_or("")});
                                }));
    }
    void SignOut() override { Device::SignIn().SignOut(Provider); }
};

using GoogleSignInController = ServiceSignIn<SignInPlatform::GOOGLE, SignInProvider::Phone>;
using FacebookSignIn = ServiceSignIn<SignInPlatform::FACEBOOK, SignInProvider::Social>;

} // namespace

std::string SignInParameters::ToString() const {
    return Format("Sign In Parameters\nPlatform: {}\nSuccess: {}\nUserID: {}\nError: {}", ToText(platform),
                  ToText(success), userID, errorMessage);
}

// APPLE ends in null, so callers must test the result. With no default case, a compiler can warn
// when a platform is added and not handled here.
std::unique_ptr<ISignIn> ISignIn::For(SignInPlatform platform) {
    switch (platform) {
    case SignInPlatform::EDITOR: return std::make_unique<EditorSignIn>();
    case SignInPlatform::GOOGLE: return std::make_unique<GoogleSignInController>();
    case SignInPlatform::FACEBOOK: return std::make_unique<FacebookSignIn>();
    case SignInPlatform::APPLE: break;
    }
    return nullptr;
}

} // namespace lanternook
