#include "game/daily/fortune_wheel/fortune_wheel_reward_calculator.h"

#include "game/foundation/remote/remote_text.h"
#include "game/foundation/util/zorla_utils.h"

#include <algorithm>

namespace lanternook {
namespace {

/// Dividers are in tenths: with this one, twice the amount comes half as often.
constexpr int PlainDivider = 10;

Rewards ReadList(std::string_view name, std::string FortuneWheelConfig::*list) {
    const auto pick = [list](const RemoteValues& values) { return values.FortuneWheelConfig.*list; };
    return ReadRemoteText(name, pick, ParseOfferList);
}

/// The first entry of a type counts.
float NumberFor(RewardType type, const Rewards& list, int otherwise) {
    const auto entry = std::ranges::find(list, type, &RewardInfo::rewardType);
    return static_cast<float>(entry == list.end() ? otherwise : entry->rewardAmount);
}

} // namespace

FortuneWheelRewardCalculator::FortuneWheelRewardCalculator(const Rewards& slices) {
    const Rewards weights = ReadList("fortune_wheel_parameters.weights", &FortuneWheelConfig::Weights);
    const Rewards dividers = ReadList("fortune_wheel_parameters.divider", &FortuneWheelConfig::Divider);
    for (const RewardInfo& slice : slices) {
        const float weight = NumberFor(slice.rewardType, weights, 0);
        const float rarity = slice.rewardAmount * NumberFor(slice.rewardType, dividers, PlainDivider) / PlainDivider;
        _weights.push_back(slice.rewardAmount == 1 ? weight : weight / std::max(rarity, 1.f));
    }
}

int FortuneWheelRewardCalculator::GetSlice() const {
    return ZorlaUtils::GetWeightedRandomIndex(_weights);
}

} // namespace lanternook
