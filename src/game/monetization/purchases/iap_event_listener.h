#pragma once

#include "game/home/rewards/reward_info.h"
#include "game/monetization/purchases/iap_events.h"

namespace lanternook {

/// Delivers what was paid for, once for each completed purchase and whatever is on screen. Popups only celebrate.
struct IAPEventListener {
    static void Initialize();
};

/// What one of the two hint packs holds now.
RewardInfo HintPackReward(IAPProduct pack);

} // namespace lanternook
