#pragma once

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "game/services/account/account_notices.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lanternook {

class JsonFields;

/// An account whose deletion this device has asked for, and the session it was asked in.
struct PendingDeletion {
    std::string id;
    /// None for a sign-in of the version before sessions, whose deletion deletes the account as it is.
    std::optional<int> session;
    /// Asked before the load that follows the sign-in was answered: it is sent once that answer has said which session
    /// it is, so that it can never take an account made anew since.
    bool awaitsSession = false;

    bool operator==(const PendingDeletion&) const = default;
    void Describe(JsonFields& fields);
};

/// The deletions that this device has asked for and not yet heard answered, whoever has signed in since. Each is stored
/// before it is sent, and is sent again until the server has answered it: a stop, a lost answer or the server's own
/// failure cannot forget a deletion that the server may already have made. Only the account signed in at the answer
/// takes this device's data with it.
class AccountDeletion final : public Object {
public:
    /// A player asks for one account at a time, so a device holds a few at most.
    static constexpr std::size_t MostPending = 8;

    struct Hooks {
        /// No deletion holds the account's load any more.
        Action load;
        /// An answer did not come: all is asked again a few seconds later.
        Action askAgainLater;
    };
    AccountDeletion(AccountNotices& notices, Hooks hooks);

    /// The deletions in the order asked. The stored list is read within a bound fitting what the game writes, and the
    /// mark that the version before kept for one deletion is read with it.
    static std::vector<PendingDeletion> Pending();
    /// Whether a deletion of the account is asked for, also one that waits for its session.
    static bool IsAsked(const std::string& id);
    static bool IsAnyGoing();
    /// Nothing is loaded or saved for an account while its deletion is asked, nor while any other goes: an answer of
    /// no such user must not bring the account back.
    static bool HoldsProgressOf(const std::string& id);

    /// The player asks for the signed-in account to go, or signed out, for this device to be wiped once the other
    /// accounts' deletions are over. When the server refuses, the player is told, and `afterRefusalRead` follows their
    /// OK if `isStillThere` holds as the refusal comes.
    void Ask(const Action& afterRefusalRead, const Delegate<bool()>& isStillThere);
    /// At a start, or when asked again: sends every deletion that waits only for the server, and asks the session of
    /// one whose player has signed out before it was known. True when the account's load is to wait for them.
    bool HoldLoad();
    /// The load that follows the sign-in has said which session it is: a deletion of the account asked before then
    /// goes now, with that session. True then, and nothing of the account is to be taken or saved.
    bool OnSessionBegun(const std::string& id, int session);

private:
    static bool Keep(const PendingDeletion& deletion);
    static void StampSession(const std::string& id, int session);
    static void Forget(const std::string& id);
    /// Wipes this device, all but the freedom from ads and the deletions still asked for other accounts, and quits.
    static void WipeAndQuit(const std::string& wipedId);

    /// The one of `askedNow`, which the player has just asked for, wipes the device at once when it is done.
    void Send(const std::string& askedNow, const Action& afterRefusalRead, const Delegate<bool()>& isStillThere);
    void Finish(const std::string& id);
    void AskSessions();

    AccountNotices& _notices;
    Hooks _hooks;
    /// Those sent whose answer has not come in this run.
    std::set<std::pair<std::string, std::optional<int>>> _onTheirWay;
    /// Those whose session is being asked for.
    std::set<std::string> _sessionsAsked;
    /// The account's load waits for the deletions to be answered.
    bool _isLoadHeld = false;
    /// Signed out, the player asked to wipe the device once the deletions asked for other accounts are done.
    bool _isWipeAsked = false;
};

} // namespace lanternook
