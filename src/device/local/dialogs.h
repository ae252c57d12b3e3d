#pragma once

#include "engine/core/delegate.h"

#include <optional>
#include <string>

namespace lanternook {

enum class DialogKind { Interstitial, Rewarded, Consent, Purchase, SignIn, Review };

struct DialogRequest {
    DialogKind kind;
    /// The text key of what is being sold or signed in to.
    std::string subjectKey;
    std::string detail;
    /// When set, nobody is asked: this answer comes by itself after a second.
    std::optional<bool> scriptedAnswer;
};

/// The full-screen ads and the dialogs of the local services. They lie over everything, take all input, and open one
/// at a time.
class Dialogs {
public:
    /// The answer is true for accepting, and for a rewarded ad that was watched to its end.
    static void Open(const DialogRequest& request, const Delegate<void(bool)>& onAnswer);
    static std::optional<DialogKind> Current();
};

} // namespace lanternook
