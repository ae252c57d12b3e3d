#pragma once

#include "engine/core/delegate.h"
#include "game/services/account/account_events.h"

#include <vector>

namespace lanternook {

/// What the player is to be told of their account, kept until they have read it. Each is stored as soon as it is told,
/// so that a game stopped before the player's OK tells it again at its next start; once read, it is gone.
class AccountNotices {
public:
    /// Tells the player once, however often it is asked before they have read it. `afterwards` follows their OK, the
    /// latest one given; it lasts only for this run, as it belongs to what is on screen.
    void Tell(AccountNotice notice, const Action& afterwards = {});
    /// In the order told. Once the account is deleted nothing else is.
    std::vector<AccountNotice> Pending() const;
    /// The player has read it: what waited for that follows.
    void Read(AccountNotice notice);

private:
    std::vector<std::pair<AccountNotice, Action>> _afterwards;
    /// The deletion of this device's account is told anew at each start until it is done, so it is not stored.
    bool _isDeletionTold = false;
};

} // namespace lanternook
