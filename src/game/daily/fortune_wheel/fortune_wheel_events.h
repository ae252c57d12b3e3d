#pragma once

#include "game/foundation/events/event_key.h"
#include "game/home/rewards/reward_info.h"

namespace lanternook {

/// A peg has passed the pin.
struct FortuneWheelPinClickEvent : EventKey<> {};
struct FortuneWheelRotateFinishedEvent : EventKey<> {};

struct FortuneWheelRewardClaimEventParameters {
    RewardType claimedRewardType = RewardType::HINT;
};
/// The won icon pops out of its slice.
struct FortuneWheelRewardClaimEvent : EventKey<FortuneWheelRewardClaimEventParameters> {};

} // namespace lanternook
