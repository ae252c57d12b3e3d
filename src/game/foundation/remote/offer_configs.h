#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string>
#include <utility>

namespace lanternook {

class JsonFields;

/// Where the offer to remove ads appears.
struct NoAdConfig {
    bool ForcedPopupActive = false;
    bool MenuButtonActive = false;
    bool EndgameButtonActive = false;

    void Describe(JsonFields& fields);
};

/// A bundle that is on sale until a date.
struct StarterPackConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    /// Year, month, day and hour joined by "/".
    std::string EndDate;
    bool WillTimerShown = false;
    bool ForcedPopupActive = false;
    bool MenuButtonActive = false;
    bool EndgameButtonActive = false;
    /// 0 for the level of the first showing only, -1 for every level.
    int RepeatLevelInterval = 0;
    int ShownCount = 0;
    /// Such as "H:25,R:3".
    std::string Rewards;

    /// In local time. A missing or malformed `EndDate` gives a time long past, so the offer has ended.
    DateTime EndDateTime() const;
    void Describe(JsonFields& fields);

    /// `EndDate` as last parsed, and what it gave: the buttons ask every second.
    mutable std::optional<std::pair<std::string, DateTime>> _parsedEndDate;
};

/// The subscription offer.
struct SubscriptionConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    bool ForcedPopupActive = false;
    bool MenuButtonActive = false;
    bool EndgameButtonActive = false;
    int RepeatLevelInterval = 0;
    int ShownCount = 0;
    std::string Rewards;

    void Describe(JsonFields& fields);
};

/// When, and how often at most, the player is asked for a review.
struct RateUsConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    int RepeatLevelInterval = 0;
    int ShownCount = 0;

    void Describe(JsonFields& fields);
};

/// The request for consent to tracking.
struct ATTPopupRemoteConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    int RepeatLevelInterval = 0;
    int ShownCount = 0;
    std::string Reward;

    void Describe(JsonFields& fields);
};

/// What finishing a level pays.
struct RewardConfig {
    /// Groups joined by "|". "2-E,E,H:3" is twice a cycle of two levels with nothing and one with three hints.
    std::string LevelProgressRewards;
    std::string DailyRewards;

    void Describe(JsonFields& fields);
};

/// The introduction of rockets, and the gift that comes with it.
struct RocketConfig {
    bool IsActive = false;
    int StartLevel = 0;
    int GiftAmount = 0;

    void Describe(JsonFields& fields);
};

/// A present, once, for a player who has run out of hints.
struct WelcomeGiftConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    /// The first level without it.
    int FinishingLevel = 0;
    /// Such as "H|5,R|3".
    std::string Rewards;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
