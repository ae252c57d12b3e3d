#include "game/foundation/remote/ad_configs.h"

#include "engine/data/json.h"

namespace lanternook {

void AdRemoteConfig::Describe(JsonFields& fields) {
    fields("banner_first_level", BannerFirstLevel);
    fields("interstitial_first_level", InterstitialFirstLevel);
    fields("background_interstitial_enabled", BackgroundInterstitialIsActive);
    fields("background_interstitial_timer", BackgroundInterstitialTimer);
}

void GameFailInterstitialConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("is_normal_game_wrong_move_fail_active", IsNormalGameWrongMoveFailActive);
    fields("is_normal_game_timer_fail_active", IsNormalGameTimerFailActive);
    fields("is_daily_game_wrong_move_fail_active", IsDailyGameWrongMoveFailActive);
    fields("is_daily_game_timer_fail_active", IsDailyGameTimerFailActive);
    fields("is_hard_level_event_wrong_move_fail_active", IsHardLevelEventWrongMoveFailActive);
    fields("is_hard_level_event_timer_fail_active", IsHardLevelEventTimerFailActive);
    fields("is_glimmerly_wrong_move_fail_active", IsGlimmerlyWrongMoveFailActive);
    fields("is_glimmerly_timer_fail_active", IsGlimmerlyTimerFailActive);
}

void InLevelInterstitialConfig::Describe(JsonFields& fields) {
    fields("is_active", IsActive);
    fields("in_level_duration", InLevelDuration);
}

void InterstitialIntervalConfig::Describe(JsonFields& fields) {
    fields("max_threshold", MaxThreshold);
    fields("min_threshold", MinThreshold);
    fields("level_interval", LevelInterval);
}

void AdFloorLogicData::Describe(JsonFields& fields) {
    fields("ad_floor_logic_type", AdFloorLogicType);
    fields("incremental_start_floor", IncrementalStartFloor);
    fields("retry_count", RetryCount);
    fields("lod_limit", LodLimit);
}

void IncrementalAdUnitData::Describe(JsonFields& fields) {
    fields("ad_unit_id", AdUnitId);
    fields("cpm_threshold", CpmThreshold);
}

} // namespace lanternook
