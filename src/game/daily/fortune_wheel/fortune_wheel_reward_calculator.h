#pragma once

#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// Picks the slice that a spin wins. Each type of reward has a weight, and a larger amount is rarer.
class FortuneWheelRewardCalculator {
public:
    /// Takes the slices as the wheel shows them, and the weights as remote configuration has them now.
    explicit FortuneWheelRewardCalculator(const Rewards& slices);

    /// The index of the winner.
    int GetSlice() const;
    const std::vector<float>& Weights() const { return _weights; }

private:
    std::vector<float> _weights;
};

} // namespace lanternook
