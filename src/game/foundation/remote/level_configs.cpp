#include "game/foundation/remote/level_configs.h"

#include "engine/data/json.h"
#include "game/foundation/remote/remote_bounds.h"

namespace lanternook {
namespace {

/// Seconds into the level; at 0 or less the offer goes by the cats that are left instead.
constexpr Meant AppearTime = Meant::Between(-AWait.most, AWait.most);

} // namespace

void AssetBundleConfig::Describe(JsonFields& fields) {
    fields("normal_level_buffer", NormalLevelBuffer, Meant::Count(100));
    fields("daily_level_buffer", DailyLevelBuffer, Meant::Count(100));
    fields("section_buffer", SectionBuffer, Meant::Count(100));
    fields("s3_bucket_URL", S3BucketURL, Meant::NotEmpty());
    fields("base_url", BaseURL, Meant::NotEmpty());
    fields("fallback_path", FallbackPath, Meant::NotEmpty());
    fields("s3_bucket_path", S3BucketPath);
}

void SectionEntryConfig::Describe(JsonFields& fields) {
    fields("section_id", SectionId, AnId);
    fields("levels", Levels, Meant::NotEmpty());
}

void LegendarySectionEntryConfig::Describe(JsonFields& fields) {
    fields("section_id", SectionId, AnId);
    fields("progress", Progress, Meant::Positive(std::numeric_limits<int>::max()));
}

void NewLevelSystemConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("1", Section);
}

void TimerLevelEntryConfig::Describe(JsonFields& fields) {
    fields("duration", Duration, ARunningClock);
    fields("extra_gained_duration", ExtraGainedDuration, ARunningClock);
}

void LifeConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("life_count", LifeCount, Lives);
    fields("is_introduction_active", IsIntroductionActive);
}

void HintReminderConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("last_cat_count", LastCatCount, AFewTimes);
    fields("animation_start_delay", AnimationStartDelay, AWait);
}

void ScanButtonTutorialConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("starting_level", StartingLevel, ALevel);
}

void ZoomTutorialConfig::Describe(JsonFields& fields) {
    fields("starting_level", StartingLevel, ALevel);
    fields("cat_found_time_difference", CatFoundTimeDifference, AWait);
}

void HintPopupInGameRewardedConfig::Describe(JsonFields& fields) {
    fields("hint_popup_is_active", HintPopupIsActive);
    fields("hint_popup_product1_amount", HintPopupProduct1Amount, AnAmount);
    fields("hint_popup_product2_amount", HintPopupProduct2Amount, AnAmount);
    fields("in_game_rewarded_is_active", InGameRewardedIsActive);
    fields("in_game_rewarded_is_active_in_daily", InGameRewardedIsActiveInDaily);
    fields("in_game_rewarded_starting_level", InGameRewardedStartingLevel, ALevel);
    fields("in_game_rewarded_level_start_chance", InGameRewardedLevelStartChance, Meant::Percent());
    fields("in_game_rewarded_appear_time", InGameRewardedAppearTime, AppearTime);
    fields("in_game_rewarded_leave_time", InGameRewardedLeaveTime, AWait);
    fields("in_game_rewarded_duration", InGameRewardedDuration, ARunningClock);
    fields("in_game_rewarded_last_cat_appear_amount", InGameRewardedLastCatAppearAmount, Meant::NotEmpty());
    fields("in_game_hint_amount", InGameHintAmount, AnAmount);
}

void InGameRewardedTypeConfig::Describe(JsonFields& fields) {
    fields("in_game_rewarded_type", InGameRewardedType);
    fields("in_game_reappear_time", InGameReappearTime, AWait);
}

} // namespace lanternook
