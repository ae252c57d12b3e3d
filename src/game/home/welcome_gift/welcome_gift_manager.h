#pragma once

#include "engine/scene/node.h"
#include "game/foundation/prefs/pref.h"
#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// A present, once in an installation, for a player who has run out of hints within a window of levels.
class WelcomeGiftManager {
public:
    /// Its step in a chain of popups. When the gift is due it is granted at once and then shown, flying to `target`;
    /// `next` runs after that, or at once when there is nothing to give.
    static void Offer(const Ref<Node>& popupHolder, const Ref<Node>& target, const Action& next);

    static bool IsWelcomeGiftPopupAvailable();
    static bool IsWelcomeGiftShown() { return Shown.IsOn(); }
    static void SetWelcomeGiftShown(int status) { Shown.Set(status); }
    /// Nothing when the remote text is malformed.
    static std::optional<Rewards> GetWelcomeGiftReward();

private:
    static constexpr IntPref Shown{"zorla_welcome_gift_shown"};
};

} // namespace lanternook
