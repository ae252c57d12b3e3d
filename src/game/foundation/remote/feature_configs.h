#pragma once

#include "engine/data/ordered_map.h"

namespace lanternook {

class JsonFields;

/// The daily game. Times are in seconds.
struct DailyPuzzleConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    int LifeCount = 0;
    bool IsTimerActive = false;
    int Duration = 0;
    int ExtraGainedDuration = 0;
    int HintAmount = 0;

    void Describe(JsonFields& fields);
};

/// A track such as "10-L|30,50-H|5+L|30": each step is a threshold and what it pays.
struct RewardTrackConfig {
    bool IsActive = false;
    std::string RewardProgress;

    void Describe(JsonFields& fields);
};
using DailyGameProgressConfig = RewardTrackConfig;
using CollectionProgressConfig = RewardTrackConfig;

/// One weekday's quest.
struct DailyQuestDayConfig {
    /// What it counts: "LEVEL", "CAT", "STREAK" or "BLACK_CAT".
    std::string Type;
    std::string RewardProgress;

    void Describe(JsonFields& fields);
};

/// The daily quest.
struct DailyQuestConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    /// By weekday, from "0" for Sunday.
    OrderedMap<DailyQuestDayConfig> Days;

    void Describe(JsonFields& fields);
};

/// One list of daily tasks.
struct DailyTaskPhaseConfig {
    /// Such as "10-LEVEL,400-CAT".
    std::string TaskProgress;
    std::string Reward;

    void Describe(JsonFields& fields);
};

/// The daily tasks.
struct DailyTaskConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    bool IsPushActive = false;
    /// By number, from "0".
    OrderedMap<DailyTaskPhaseConfig> Phases;

    void Describe(JsonFields& fields);
};

/// The fortune wheel. Its three texts are lists such as "H:2,R:3".
struct FortuneWheelConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    std::string Slices;
    std::string Weights;
    std::string Divider;
    /// Spins a day that are paid for with a video.
    int SpinCount = 0;
    int FreeSpinCount = 0;

    void Describe(JsonFields& fields);
};

/// The weekly event. Days are named in English, and hour 24 is the end of a day.
struct HardLevelEventConfig {
    bool IsActive = false;
    std::string StartWeekDay;
    std::string EndWeekDay;
    int StartDayHour = 0;
    int EndDayHour = 0;
    int StartingLevel = 0;
    int TotalEpicCatCount = 0;
    bool IsTimerActive = false;
    int StartTimeDuration = 0;
    int ExtraGainedDuration = 0;
    std::string RewardProgress;
    bool IsRocketEnable = false;
    bool IsInGameRewardedEnable = false;

    void Describe(JsonFields& fields);
};

/// The cups-and-ball game.
struct CupsAndBallConfig {
    std::string RewardProgress;
    /// Each round's speed in percent, joined by ",". The last one serves for all later rounds.
    std::string SpeedParameter;
    int LifeCount = 0;

    void Describe(JsonFields& fields);
};

/// The grab-and-go variant of it.
struct CupsAndBallVariantConfig {
    bool IsActive = false;
    /// Each round's chance in percent, listed like the speeds.
    std::string SuccessChance;

    void Describe(JsonFields& fields);
};

/// One weekday's mini game.
struct MiniGameDayConfig {
    /// "CUPSANDBALL", or anything else for none.
    std::string Type;

    void Describe(JsonFields& fields);
};

/// The event that offers a mini game on some days of the week.
struct MiniGameEventConfig {
    bool IsActive = false;
    int StartingLevel = 0;
    int FreePlayCount = 0;
    int AdPlayCount = 0;
    /// By weekday, from "0" for Sunday.
    OrderedMap<MiniGameDayConfig> Days;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
