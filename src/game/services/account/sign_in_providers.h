#pragma once

#include "engine/core/delegate.h"

#include <memory>
#include <string>

namespace lanternook {

enum class SignInPlatform { EDITOR, APPLE, GOOGLE, FACEBOOK };

struct SignInParameters {
    SignInPlatform platform = SignInPlatform::EDITOR;
    bool success = false;
    std::string userID;
    std::string errorMessage;

    std::string ToString() const;
};

/// One way of learning who the player is. It answers each `SignIn` at most once.
class ISignIn {
public:
    using Callback = Delegate<void(const SignInParameters&)>;

    /// Null for a platform that has no provider.
    static std::unique_ptr<ISignIn> For(SignInPlatform platform);

    virtual ~ISignIn() = default;
    virtual void SignIn(const Callback& callback) = 0;
    virtual void SignOut() = 0;
};

} // namespace lanternook
