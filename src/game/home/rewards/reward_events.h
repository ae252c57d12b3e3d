#pragma once

#include "game/foundation/events/event_key.h"
#include "game/home/rewards/reward_info.h"
#include "game/levels/modules/game_state.h"

#include <optional>

namespace lanternook {

struct CurrencyEarnedEventParameters {
    RewardResource source = RewardResource::LEVELEND;
    RewardType rewardType = RewardType::HINT;
    int amount = 0;
};
/// Fired after the stock has grown, so a handler sees the new balance.
struct CurrencyEarnedEvent : EventKey<CurrencyEarnedEventParameters> {};

struct CurrencyUsedEventParameters {
    GameType gameType = GameType::NORMAL;
    RewardType rewardType = RewardType::HINT;
    /// Negative.
    int amount = 0;
    /// The stock as the player's play has it at this use, where the stored stock is already further on: a volley of
    /// rockets is paid whole as it is decided, and used one rocket at a time. Otherwise the stored stock.
    std::optional<int> balance;
};
struct CurrencyUsedEvent : EventKey<CurrencyUsedEventParameters> {};

/// A flying reward has landed.
struct ItemCollectedEvent : EventKey<> {};

} // namespace lanternook
