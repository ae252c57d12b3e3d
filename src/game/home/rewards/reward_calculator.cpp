/*
 * Answers whether a level position pays, what it pays and which stretch it lies in, from a table
 * written as remote text. Lookups go through Table(), which keeps one parsed table in a global and
 * parses again only when the remote text has changed. They search for the first paying position at
 * or after the asked one. Daily rewards skip the table and read a list of their own.
 */
#include "game/home/rewards/reward_calculator.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "game/foundation/remote/level_schedule.h"
#include "game/foundation/remote/remote_text.h"
#include "game/home/rewards/reward_text.h"

#include <limits>

namespace lanternook {
namespace {

/// The positions that pay.
using RewardTable = std::map<int, RewardInfo>;

// One unreadable code refuses the whole text, as does an empty schedule, so a returned table has
// at least one entry. The lookups below read its first and last entries without a check.
std::optional<RewardTable> ParseTable(std::string_view text) {
    const LevelSchedule schedule(text);
    if (!schedule.isWhole || schedule.codes.empty())
        return std::nullopt;

    RewardTable table;
    for (const auto& [position, code] : schedule.codes) {
        const std::optional<RewardInfo> reward = ParseOffer(code);
        if (!reward)
            return std::nullopt;
        table.emplace(position, *reward);
    }
    return table;
}

struct LevelRewards {
    std::string text = RemoteValues::BuiltIn().RewardConfig.LevelProgressRewards;
    RewardTable table = ParseTable(text).value();
};

const RewardTable& Table() {
    LevelRewards& rewards = Global<LevelRewards>();
    if (const std::string& text = Remote().RewardConfig.LevelProgressRewards; text != rewards.text) {
        // Stored before parsing, so that a malformed text is reported once and not parsed again at
        // every call.
        rewards.text = text;
        if (std::optional<RewardTable> table = ParseTable(text))
            rewards.table = *std::move(table);
        else
            ReportMalformedRemoteText("level_progress_rewards", text);
    }
    return rewards.table;
}

int PositionBefore(const RewardTable& table, RewardTable::const_iterator entry) {
    return entry == table.begin() ? 0 : std::prev(entry)->first;
}

// With the last two positions at 20 and 30 the period is 10: level 40 pays and lies in 30 to 40,
// while level 45 does not pay and lies in 40 to 50.
RewardInfo RepeatLastStretch(const RewardTable& table, int level) {
    Console::Log("Reward progress completed. Using last reward progress.");
    const auto last = std::prev(table.end());
    const int period = last->first - PositionBefore(table, last);
    const int beyond = level - last->first;

    RewardInfo reward = last->second;
    reward.hasReward = beyond % period == 0;
    // Taking one off keeps a paying level in the stretch that it ends: for level 40, 9 / 10 * 10
    // adds 0.
    reward.progressStartingLevel = last->first + (beyond - 1) / period * period;
    // The top of the range ends the stretch that holds it.
    reward.progressEndingLevel = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{reward.progressStartingLevel} + period, std::numeric_limits<int>::max()));
    return reward;
}

} // namespace

RewardInfo RewardCalculator::GetRewardInfo(int level) {
    const RewardTable& table = Table();
    const auto next = table.lower_bound(level);
    if (next == table.end())
        return RepeatLastStretch(table, level);

    const bool pays = next->first == level;
    RewardInfo reward = pays ? next->second : RewardInfo{};
    reward.hasReward = pays;
    reward.progressStartingLevel = PositionBefore(table, next);
    reward.progressEndingLevel = next->first;
    return reward;
}

RewardInfo RewardCalculator::GetNextReward(int level) {
    const RewardTable& table = Table();
    const auto next = table.lower_bound(level);
    return next == table.end() ? table.rbegin()->second : next->second;
}

int RewardCalculator::GetFirstRewardLevel() {
    return Table().begin()->first;
}

RewardInfo RewardCalculatorDailyGame::GetDailyReward(int completedDailyCount) {
    const auto pick = [](const RemoteValues& values) { return values.RewardConfig.DailyRewards; };
    const Rewards rewards = ReadRemoteText("daily_rewards", pick, ParseOfferList);
    const int count = static_cast<int>(rewards.size());

    // A C++ remainder keeps the sign, hence the second step: in a list of 3, -1 stays -1, becomes
    // 2 and picks the last.
    RewardInfo reward = rewards[(completedDailyCount % count + count) % count];
    reward.hasReward = true;
    return reward;
}

} // namespace lanternook
