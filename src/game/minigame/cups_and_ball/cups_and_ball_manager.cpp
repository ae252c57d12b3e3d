/*
 * Turns remote texts and flags into the numbers and decisions a run needs. Texts that list one
 * number per round go through ParseRounds, and AtRound then picks the number that fits the
 * player's progress. Nothing is stored between calls.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/foundation/remote/remote_text.h"

#include <algorithm>

namespace lanternook {
namespace {

/// "90,85,80": a number for each round.
std::optional<std::vector<int>> ParseRounds(std::string_view text) {
    std::vector<int> rounds;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole text, since leaving it out would shift later numbers
        // onto earlier rounds.
        if (!number)
            return std::nullopt;
        rounds.push_back(*number);
    }
    return rounds;
}

/// The last number serves for all later rounds.
int AtRound(const std::vector<int>& rounds, int progress) {
    // With "90,85,80", progress 1 gives 85, and progress 5 is clamped to index 2 and gives 80.
    return rounds.at(std::clamp(progress, 0, static_cast<int>(rounds.size()) - 1));
}

} // namespace

int CupsAndBallManager::GetCupsAndBallLifeCount() {
    return Remote().CupsAndBallConfig.LifeCount;
}

RewardTrack CupsAndBallManager::GetRewardTrack() {
    const auto pick = [](const RemoteValues& values) { return values.CupsAndBallConfig.RewardProgress; };
    return ReadRemoteText("cups_and_ball_parameter.reward_progress", pick, RewardTrack::Parse);
}

float CupsAndBallManager::GetProgressShuffleSpeed(int progress) {
    const auto pick = [](const RemoteValues& values) { return values.CupsAndBallConfig.SpeedParameter; };
    const auto hundredths = ReadRemoteText("cups_and_ball_parameter.speed_parameter", pick, ParseRounds);
    // The cast comes before the division, so 35 becomes 0.35 and not 0.
    return static_cast<float>(AtRound(hundredths, progress)) / 100;
}

bool CupsAndBallManager::IsGameTypeGrabAndGo() {
    return Remote().CupsAndBallVariantConfig.IsActive;
}

bool CupsAndBallManager::IsGrabAndGoSelectionSuccess(int progress) {
    const auto pick = [](const RemoteValues& values) { return values.CupsAndBallVariantConfig.SuccessChance; };
    const auto percentages = ReadRemoteText("cups_and_ball_variant_parameter.success_chance", pick, ParseRounds);
    // A percentage of 85 wins on draws up to and including 85; 0 never wins, as the lowest draw is
    // 1.
    return AtRound(percentages, progress) >= Random::Shared().Int(1, 101);
}

} // namespace lanternook
