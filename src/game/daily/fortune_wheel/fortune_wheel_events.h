#pragma once

#include "game/foundation/events/event_key.h"
#include "game/home/rewards/reward_info.h"

namespace lanternook {

/// A peg has passed the pin.
struct FortuneWheelPinClickEvent : EventKey<> {};

struct FortuneWheelRotateFinishedEventParameter {
    /// The index of the slice under the pin, which is the one the spin was drawn to win.
    int slice = 0;
    bool isFreeSpin = false;
};
/// The wheel has come to rest, after any roll back.
struct FortuneWheelRotateFinishedEvent : EventKey<FortuneWheelRotateFinishedEventParameter> {};

struct FortuneWheelRewardClaimEventParameters {
    RewardType claimedRewardType = RewardType::HINT;
};
/// The won icon pops out of its slice.
struct FortuneWheelRewardClaimEvent : EventKey<FortuneWheelRewardClaimEventParameters> {};

} // namespace lanternook
