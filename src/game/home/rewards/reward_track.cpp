/*
 * Parses thresholds with their rewards and measures a progress count against them. Parse adds to
 * both vectors together, so one index serves for a milestone's threshold, its rewards and the
 * caller's claim check. The queries store nothing and ask that callback anew each time, so it must
 * not be null.
 */
#include "game/home/rewards/reward_track.h"

#include "engine/core/strings.h"

namespace lanternook {

std::optional<RewardTrack> RewardTrack::Parse(std::string_view text) {
    RewardTrack track;
    for (const std::string& milestone : Split(text, ',')) {
        const std::vector<std::string> parts = Split(milestone, '-');
        const std::optional<int> threshold = ParseInt(parts[0]);
        const std::optional<Rewards> rewards = parts.size() > 1 ? ParseRewardBundle(parts[1]) : std::nullopt;
        if (!threshold || !rewards)
            return std::nullopt;
        track._thresholds.push_back(*threshold);
        track._rewards.push_back(*rewards);
    }
    return track.Length() > 0 ? std::optional(track) : std::nullopt;
}

bool RewardTrack::HasClaim(int progress, IsClaimed isClaimed) const {
    for (int milestone = 0; milestone < Count(); ++milestone)
        if (progress >= _thresholds[milestone] && !isClaimed(milestone))
            return true;
    return false;
}

bool RewardTrack::IsAllClaimed(IsClaimed isClaimed) const {
    for (int milestone = 0; milestone < Count(); ++milestone)
        if (!isClaimed(milestone))
            return false;
    return true;
}

// For thresholds 10, 30 and 50, a progress of 35 with only the first claimed gives start 10 and
// length 20: the second is reached but still waits for its claim.
RewardTrack::Segment RewardTrack::CurrentSegment(int progress, IsClaimed isClaimed) const {
    int start = 0;
    for (int milestone = 0; milestone < Count(); ++milestone) {
        const int threshold = _thresholds[milestone];
        if (progress < threshold || !isClaimed(milestone))
            return {start, threshold - start};
        start = threshold;
    }
    return {};
}

} // namespace lanternook
