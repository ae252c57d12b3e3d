#pragma once

// The small grammars in which remote configuration writes rewards. Each parser gives nothing for a malformed text.

#include "game/home/rewards/reward_info.h"

#include <optional>
#include <string_view>
#include <vector>

namespace lanternook {

using Rewards = std::vector<RewardInfo>;

/// "L|30". An unknown letter is a hint.
std::optional<RewardInfo> ParseReward(std::string_view text);
/// "H|5,L|30".
std::optional<Rewards> ParseRewardList(std::string_view text);
/// "H|5+L|30".
std::optional<Rewards> ParseRewardBundle(std::string_view text);
/// "H:25".
std::optional<RewardInfo> ParseOffer(std::string_view text);
/// "H:25,R:3".
std::optional<Rewards> ParseOfferList(std::string_view text);

} // namespace lanternook
