#pragma once

#include "game/home/rewards/reward_info.h"
#include "game/home/rocket/rocket_events.h"

namespace lanternook {

/// What the stock, the settings and the remote configuration say about rockets.
class RocketManager {
public:
    /// The player has some, and has not switched them off.
    static bool HasRocketsToFire();
    static bool IsRocketTutorialAvailable();
    /// True only once: the caller is taken to show the introduction.
    static bool IsRocketIntroductionAvailable();
    /// How many rockets the introduction gives.
    static int GiftAmount();
    /// What the introduction gives.
    static RewardInfo IntroductionGift();
};

} // namespace lanternook
