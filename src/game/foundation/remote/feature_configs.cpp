/*
 * Ties each feature's settings to their names in the JSON, with shared bounds such as `ALevel` and
 * `Lives` so that the same kind of number has the same limits in every feature. Settings by day or
 * phase are nested records, each described by its own `Describe`. Tracks and lists stay plain text
 * here: they are asked to be non-empty, but their inner format is left to the code that parses
 * them.
 */
#include "game/foundation/remote/feature_configs.h"

#include "engine/data/json.h"
#include "game/foundation/remote/remote_bounds.h"

namespace lanternook {

void DailyPuzzleConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("life_count", LifeCount, Lives);
    fields("is_timer_active", IsTimerActive);
    fields("duration", Duration, ARunningClock);
    // Seconds added to a clock take the same bound as the clock's own length.
    fields("extra_gained_duration", ExtraGainedDuration, ARunningClock);
    fields("hint_amount", HintAmount, AnAmount);
}

// `DailyGameProgressConfig` and `CollectionProgressConfig` are aliases of this type, so a change
// to these names or bounds affects both features.
void RewardTrackConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("reward_progress", RewardProgress, Meant::NotEmpty());
}

void DailyQuestDayConfig::Describe(JsonFields& fields) {
    // No bound restricts the type to the known words, so the code that uses it must cope with
    // others.
    fields("type", Type);
    fields("reward_progress", RewardProgress, Meant::NotEmpty());
}

void DailyQuestConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    // Each entry of the map is a `DailyQuestDayConfig`, so its fields follow the description
    // above.
    fields("days", Days);
}

void DailyTaskPhaseConfig::Describe(JsonFields& fields) {
    fields("task_progress", TaskProgress, Meant::NotEmpty());
    fields("reward", Reward, Meant::NotEmpty());
}

void DailyTaskConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    fields("is_push_active", IsPushActive);
    fields("phases", Phases);
}

void FortuneWheelConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    // The three lists are described separately, and nothing here compares their lengths or
    // entries.
    fields("slices", Slices, Meant::NotEmpty());
    fields("weights", Weights, Meant::NotEmpty());
    fields("divider", Divider, Meant::NotEmpty());
    fields("spin_count", SpinCount, Meant::Count(100));
    // `DailyPrefs` starts its count of free spins from this value while none is stored, and the
    // count for videos from `spin_count`.
    fields("free_spin_count", FreeSpinCount, Meant::Count(100));
}

void HardLevelEventConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    // The weekday names carry no bound, while the hours below do. Matching the names to days is
    // left to the user of the record.
    fields("start_week_day", StartWeekDay);
    fields("end_week_day", EndWeekDay);
    fields("start_day_hour", StartDayHour, AnHour);
    fields("end_day_hour", EndDayHour, AnHour);
    fields("starting_level", StartingLevel, ALevel);
    fields("total_epic_cat_count", TotalEpicCatCount, AFewTimes);
    fields("is_timer_active", IsTimerActive);
    // The starting time and the gained time share one bound, as both are seconds on the event's
    // clock.
    fields("start_time_duration", StartTimeDuration, ARunningClock);
    fields("extra_gained_duration", ExtraGainedDuration, ARunningClock);
    fields("reward_progress", RewardProgress, Meant::NotEmpty());
    fields("is_rocket_enable", IsRocketEnable);
    fields("is_in_game_rewarded_enable", IsInGameRewardedEnable);
}

void CupsAndBallConfig::Describe(JsonFields& fields) {
    fields("reward_progress", RewardProgress, Meant::NotEmpty());
    // A list of percentages in one text, such as "100,120,150": round 2 runs at 120, and round 5
    // at 150, the last entry.
    fields("speed_parameter", SpeedParameter, Meant::NotEmpty());
    fields("life_count", LifeCount, Lives);
}

void CupsAndBallVariantConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    // Read by round like the speeds, but as a chance: in "90,60" the second round has 60 percent.
    fields("success_chance", SuccessChance, Meant::NotEmpty());
}

void MiniGameDayConfig::Describe(JsonFields& fields) {
    // Any text is accepted, as a word other than the known one simply means no game that day.
    fields("type", Type);
}

void MiniGameEventConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
    // Free plays and plays for an ad are bounded separately, each with 100.
    fields("free_play_count", FreePlayCount, Meant::Count(100));
    fields("ad_play_count", AdPlayCount, Meant::Count(100));
    fields("days", Days);
}

} // namespace lanternook
