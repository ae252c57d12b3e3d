#pragma once

#include "engine/core/delegate.h"

#include <string>

namespace lanternook {

/// Trades a code for levels, stock or freedom from ads.
class RedeemManager {
public:
    /// Gives the levels of a code that waited for a win owed when it was redeemed, once that win is paid, and makes the
    /// scene anew as the code would have. False when there are none to give yet.
    static bool GrantLevelsAfterOwedWin();
    /// A good code is granted and the scene made anew, even if whoever asked is gone by then. `failCallback` hears of a
    /// refusal, and of a code that was paid before; nobody hears of a request that got no reply, and the code is asked
    /// again at the next start.
    static void Redeem(const std::string& code, const Action& failCallback);
    /// Asks once more for every code whose reply never came.
    static void AskAgain();
};

} // namespace lanternook
