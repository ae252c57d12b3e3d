#include "game/foundation/remote/feature_configs.h"

#include "engine/data/json.h"

namespace lanternook {

void DailyPuzzleConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("life_count", LifeCount);
    fields("is_timer_active", IsTimerActive);
    fields("duration", Duration);
    fields("extra_gained_duration", ExtraGainedDuration);
    fields("hint_amount", HintAmount);
}

void RewardTrackConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("reward_progress", RewardProgress);
}

void DailyQuestDayConfig::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("reward_progress", RewardProgress);
}

void DailyQuestConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("days", Days);
}

void DailyTaskPhaseConfig::Describe(JsonFields& fields) {
    fields("task_progress", TaskProgress);
    fields("reward", Reward);
}

void DailyTaskConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("is_push_active", IsPushActive);
    fields("phases", Phases);
}

void FortuneWheelConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("slices", Slices);
    fields("weights", Weights);
    fields("divider", Divider);
    fields("spin_count", SpinCount);
    fields("free_spin_count", FreeSpinCount);
}

void HardLevelEventConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("start_week_day", StartWeekDay);
    fields("end_week_day", EndWeekDay);
    fields("start_day_hour", StartDayHour);
    fields("end_day_hour", EndDayHour);
    fields("starting_level", StartingLevel);
    fields("total_epic_cat_count", TotalEpicCatCount);
    fields("is_timer_active", IsTimerActive);
    fields("start_time_duration", StartTimeDuration);
    fields("extra_gained_duration", ExtraGainedDuration);
    fields("reward_progress", RewardProgress);
    fields("is_rocket_enable", IsRocketEnable);
    fields("is_in_game_rewarded_enable", IsInGameRewardedEnable);
}

void CupsAndBallConfig::Describe(JsonFields& fields) {
    fields("reward_progress", RewardProgress);
    fields("speed_parameter", SpeedParameter);
    fields("life_count", LifeCount);
}

void CupsAndBallVariantConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("success_chance", SuccessChance);
}

void MiniGameDayConfig::Describe(JsonFields& fields) {
    fields("type", Type);
}

void MiniGameEventConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
    fields("free_play_count", FreePlayCount);
    fields("ad_play_count", AdPlayCount);
    fields("days", Days);
}

} // namespace lanternook
