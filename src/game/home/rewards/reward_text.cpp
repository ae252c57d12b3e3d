/*
 * Reads rewards from short texts by splitting twice: a list falls into items, and an item into a
 * type and an amount. The public parsers differ only in the separators that they hand to the two
 * shared helpers.
 */
#include "game/home/rewards/reward_text.h"

#include "engine/core/strings.h"
#include "game/foundation/util/zorla_utils.h"

namespace lanternook {
namespace {

// A text without the separator yields a single part, hence no amount and no reward.
std::optional<RewardInfo> ParseItem(std::string_view text, char separator) {
    const std::vector<std::string> parts = Split(text, separator);
    const std::optional<int> amount = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!amount)
        return std::nullopt;
    return RewardInfo{ZorlaUtils::GetRewardType(parts[0]), *amount};
}

// One bad item refuses the whole list: "H:25,R" gives nothing, as R has no amount.
std::optional<Rewards> ParseItems(std::string_view text, char separator, auto parseItem) {
    Rewards rewards;
    for (const std::string& item : Split(text, separator)) {
        const std::optional<RewardInfo> reward = parseItem(item);
        if (!reward)
            return std::nullopt;
        rewards.push_back(*reward);
    }
    return rewards;
}

} // namespace

std::optional<RewardInfo> ParseReward(std::string_view text) {
    return ParseItem(text, '|');
}

std::optional<Rewards> ParseRewardList(std::string_view text) {
    return ParseItems(text, ',', ParseReward);
}

std::optional<Rewards> ParseRewardBundle(std::string_view text) {
    return ParseItems(text, '+', ParseReward);
}

std::optional<RewardInfo> ParseOffer(std::string_view text) {
    return ParseItem(text, ':');
}

std::optional<Rewards> ParseOfferList(std::string_view text) {
    return ParseItems(text, ',', ParseOffer);
}

} // namespace lanternook
