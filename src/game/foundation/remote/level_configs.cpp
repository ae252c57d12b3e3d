#include "game/foundation/remote/level_configs.h"

#include "engine/data/json.h"

namespace lanternook {

void AssetBundleConfig::Describe(JsonFields& fields) {
    fields("normal_level_buffer", NormalLevelBuffer);
    fields("daily_level_buffer", DailyLevelBuffer);
    fields("section_buffer", SectionBuffer);
    fields("s3_bucket_URL", S3BucketURL);
    fields("base_url", BaseURL);
    fields("fallback_path", FallbackPath);
    fields("s3_bucket_path", S3BucketPath);
}

void SectionEntryConfig::Describe(JsonFields& fields) {
    fields("section_id", SectionId);
    fields("levels", Levels);
}

void LegendarySectionEntryConfig::Describe(JsonFields& fields) {
    fields("section_id", SectionId);
    fields("progress", Progress);
}

void NewLevelSystemConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("1", Section);
}

void TimerLevelEntryConfig::Describe(JsonFields& fields) {
    fields("duration", Duration);
    fields("extra_gained_duration", ExtraGainedDuration);
}

void LifeConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("life_count", LifeCount);
    fields("is_introduction_active", IsIntroductionActive);
}

void HintReminderConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("last_cat_count", LastCatCount);
    fields("animation_start_delay", AnimationStartDelay);
}

void ScanButtonTutorialConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel);
}

void ZoomTutorialConfig::Describe(JsonFields& fields) {
    fields("starting_level", StartingLevel);
    fields("cat_found_time_difference", CatFoundTimeDifference);
}

void HintPopupInGameRewardedConfig::Describe(JsonFields& fields) {
    fields("hint_popup_is_active", HintPopupIsActive);
    fields("hint_popup_product1_amount", HintPopupProduct1Amount);
    fields("hint_popup_product2_amount", HintPopupProduct2Amount);
    fields("in_game_rewarded_is_active", InGameRewardedIsActive);
    fields("in_game_rewarded_is_active_in_daily", InGameRewardedIsActiveInDaily);
    fields("in_game_rewarded_starting_level", InGameRewardedStartingLevel);
    fields("in_game_rewarded_level_start_chance", InGameRewardedLevelStartChance);
    fields("in_game_rewarded_appear_time", InGameRewardedAppearTime);
    fields("in_game_rewarded_leave_time", InGameRewardedLeaveTime);
    fields("in_game_rewarded_duration", InGameRewardedDuration);
    fields("in_game_rewarded_last_cat_appear_amount", InGameRewardedLastCatAppearAmount);
    fields("in_game_hint_amount", InGameHintAmount);
}

void InGameRewardedTypeConfig::Describe(JsonFields& fields) {
    fields("in_game_rewarded_type", InGameRewardedType);
    fields("in_game_reappear_time", InGameReappearTime);
}

} // namespace lanternook
