#pragma once

#include "engine/core/delegate.h"

#include <optional>
#include <string>

namespace lanternook {

/// Trades a code for levels, stock or freedom from ads.
class RedeemManager {
public:
    /// Gives the levels of a code that waited for a win owed when it was redeemed, once that win is paid, and makes the
    /// scene anew as the code would have. False when there are none to give yet.
    static bool GrantLevelsAfterOwedWin();
    /// A good code is granted to the player playing now (the signed-in account, or else this device) and the scene made
    /// anew, even if the popup is gone by then. `failCallback` hears of a refusal, and of a code that was paid to this
    /// player before. Nobody hears of a request that got no reply, or a reply that is not the server's, and the code is
    /// asked again at the next start that this player plays.
    static void Redeem(const std::string& code, const Action& failCallback);
    /// Asks once more for every code of the player playing now whose reply never came. `onRefused` hears of each that
    /// the server refuses while that player still plays.
    static void AskAgain(const Action& onRefused = {});
    /// Sends the codes that the player typed before the load that follows their sign-in had said which session it is,
    /// now that it has. `onRefused` hears of each that the server refuses.
    static void AskOnceTheSessionIsKnown(const Action& onRefused = {});
    /// The account's session on this device has ended with a deletion elsewhere: its asks from then would only be
    /// refused, and are over, paid to nobody.
    static void ForgetAsksOfEndedSession(const std::string& id, std::optional<int> session);
};

} // namespace lanternook
