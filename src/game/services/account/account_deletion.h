#pragma once

#include "engine/core/delegate.h"

#include <memory>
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
/// failure cannot forget a deletion that the server may already have made.
class AccountDeletion {
public:
    /// A player asks for one account at a time, so a device holds a few at most.
    static constexpr std::size_t MostPending = 8;

    /// The deletions in the order asked. The stored list is read within a bound fitting what the game writes, and the
    /// mark that the version before kept for one deletion is read with it.
    static std::vector<PendingDeletion> Pending();
    /// Stores the ask. False when the device already waits for as many as it keeps.
    static bool Ask(const PendingDeletion& deletion);
    /// Whether a deletion of the account is asked for, also one that waits for its session.
    static bool IsAsked(const std::string& id);
    /// Whether a deletion of the account waits for nothing but the server: nothing is loaded or saved for it meanwhile.
    static bool IsGoing(const std::string& id);
    static bool IsAnyGoing();
    /// The load that follows the sign-in has said which session it is: a deletion asked before is of that session.
    static void SessionBegun(const std::string& id, int session);
    /// The server has answered the deletions of the account, or this device no longer holds its data.
    static void Forget(const std::string& id);

    struct Answers {
        Delegate<void(const std::string&)> onDone;
        Delegate<void(const std::string&)> onRefused;
        /// No answer came, one that cannot be read, or the server's own failure: the deletion is asked again later.
        Action onFailed;
    };
    /// Sends each deletion that waits only for the server and is not on its way already, once the list is stored.
    void Send(const Answers& answers);

    /// Wipes this device, all but the freedom from ads and the deletions still asked for other accounts, and quits.
    static void WipeAndQuit(const std::string& wipedId);

private:
    /// Those sent whose answer has not come in this run. Their answers may come after this has gone.
    using Sent = std::set<std::pair<std::string, std::optional<int>>>;
    std::shared_ptr<Sent> _onTheirWay = std::make_shared<Sent>();
};

} // namespace lanternook
