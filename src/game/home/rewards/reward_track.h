#pragma once

#include "game/home/rewards/reward_text.h"

namespace lanternook {

/// Rewards that are claimed one by one as a count rises, written "10-L|30,30-H|3,50-H|5+L|30". A track has at least one
/// milestone and a length above 0. Which milestones are claimed is its owner's to store.
class RewardTrack {
public:
    /// Takes a milestone's index.
    using IsClaimed = bool (*)(int milestone);

    /// The stretch of the track that leads to one milestone.
    struct Segment {
        int start = 0;
        int length = 0;
    };

    static std::optional<RewardTrack> Parse(std::string_view text);

    int Count() const { return static_cast<int>(_thresholds.size()); }
    /// The last threshold.
    int Length() const { return _thresholds.back(); }
    const std::vector<int>& Thresholds() const { return _thresholds; }
    const std::vector<Rewards>& MilestoneRewards() const { return _rewards; }

    bool HasClaim(int progress, IsClaimed isClaimed) const;
    bool IsAllClaimed(IsClaimed isClaimed) const;
    /// Leads to the first milestone that is not both reached and claimed; all zero when there is none.
    Segment CurrentSegment(int progress, IsClaimed isClaimed) const;

    friend bool operator==(const RewardTrack&, const RewardTrack&) = default;

private:
    RewardTrack() = default;

    std::vector<int> _thresholds;
    std::vector<Rewards> _rewards;
};

} // namespace lanternook
