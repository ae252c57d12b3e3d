#pragma once

#include <string>

namespace lanternook {

class JsonFields;

/// Where content packages come from, and how many are downloaded ahead of the player.
struct AssetBundleConfig {
    int NormalLevelBuffer = 0;
    int DailyLevelBuffer = 0;
    int SectionBuffer = 0;
    std::string S3BucketURL;
    std::string BaseURL;
    std::string FallbackPath;
    std::string S3BucketPath;

    void Describe(JsonFields& fields);
};

/// One section of normal levels.
struct SectionEntryConfig {
    int SectionId = 0;
    /// Level ids joined by ",", in play order. "h-" before one marks it hard, and "_b" after it names a variant.
    std::string Levels;

    void Describe(JsonFields& fields);
};
using NewLevelSystemSectionEntry = SectionEntryConfig;

/// One section of legendary levels.
struct LegendarySectionEntryConfig {
    int SectionId = 0;
    /// The number of its levels. From 1000 up it is open-ended.
    int Progress = 0;

    void Describe(JsonFields& fields);
};

/// Replaces all the sections by a single one.
struct NewLevelSystemConfig {
    bool IsActive = false;
    NewLevelSystemSectionEntry Section;

    void Describe(JsonFields& fields);
};

/// The clock of a timed normal level, in seconds.
struct TimerLevelEntryConfig {
    int Duration = 0;
    /// What the clock is set to when the player continues.
    int ExtraGainedDuration = 0;

    void Describe(JsonFields& fields);
};

/// Whether wrong moves cost lives, and how many a normal level has.
struct LifeConfig {
    bool IsActive = false;
    int LifeCount = 0;
    bool IsIntroductionActive = false;

    void Describe(JsonFields& fields);
};

/// The hint button's nudge to a player who is stuck.
struct HintReminderConfig {
    bool IsActive = false;
    /// It is armed once no more than this many cats are left.
    int LastCatCount = 0;
    /// Seconds without progress.
    int AnimationStartDelay = 0;

    void Describe(JsonFields& fields);
};

/// The introduction of the button that tours the picture.
struct ScanButtonTutorialConfig {
    bool IsActive = false;
    int StartingLevel = 0;

    void Describe(JsonFields& fields);
};

/// The reminder that the picture can be zoomed.
struct ZoomTutorialConfig {
    int StartingLevel = 0;
    /// Seconds without a find.
    int CatFoundTimeDifference = 0;

    void Describe(JsonFields& fields);
};

/// The two ways to more hints in a level: the shop popup, and the offer that slides in.
struct HintPopupInGameRewardedConfig {
    bool HintPopupIsActive = false;
    int HintPopupProduct1Amount = 0;
    int HintPopupProduct2Amount = 0;
    bool InGameRewardedIsActive = false;
    bool InGameRewardedIsActiveInDaily = false;
    int InGameRewardedStartingLevel = 0;
    int InGameRewardedLevelStartChance = 0;
    int InGameRewardedAppearTime = 0;
    int InGameRewardedLeaveTime = 0;
    int InGameRewardedDuration = 0;
    std::string InGameRewardedLastCatAppearAmount;
    int InGameHintAmount = 0;

    void Describe(JsonFields& fields);
};

/// Which variant of the in-level offer runs.
struct InGameRewardedTypeConfig {
    int InGameRewardedType = 0;
    int InGameReappearTime = 0;

    void Describe(JsonFields& fields);
};

} // namespace lanternook
