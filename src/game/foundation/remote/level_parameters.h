#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanternook {

enum class InGameRewardedType {
    DEFAULT,
    INFINITE,
    TIMER_RETURN,
    LEVEL_START_STREAK_INFINITE,
    LEVEL_START_STREAK_TIMER,
    STREAK_INFINITE,
    STREAK_TIMER,
};

/// The settings of the in-level rewarded offer as they were when this was made: a fetch does not change a running
/// level.
struct InGameRewardedRemoteConfigParameter {
    InGameRewardedRemoteConfigParameter();

    bool isActive;
    bool isActiveInDaily;
    int startingLevel;
    /// In percent.
    int levelStartChance;
    /// Seconds into the level. At 0 or less the offer goes by `lastCatsAppearAmount` instead.
    int appearTime;
    int leaveTime;
    /// A range of remaining cats, such as "4-6".
    std::string lastCatsAppearAmount;
    int hintAmount;
    InGameRewardedType inGameRewardedType;
    int reAppearTime;
    int streakCount;
};

/// The cats that a normal level leaves out, by their place in its list.
struct LevelInfoRemoteConfigParameter {
    LevelInfoRemoteConfigParameter(std::string_view levelId, bool isLegendary);

    std::vector<int> discardedCatList;
};

/// The cats that a daily level leaves out.
struct DailyLevelInfoRemoteConfigParameter {
    explicit DailyLevelInfoRemoteConfigParameter(int levelIndex);

    std::vector<int> discardedCatList;
};

} // namespace lanternook
