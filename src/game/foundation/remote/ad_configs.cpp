/*
 * Ties each field of the ad settings to its name in the JSON, together with the bound that its
 * number is meant to keep. A `Describe` only hands references to `JsonFields`, which does the work
 * on them. The names must match the JSON exactly, and renaming a C++ field does not affect them.
 */
#include "game/foundation/remote/ad_configs.h"

#include "engine/data/json.h"
#include "game/foundation/remote/remote_bounds.h"

namespace lanternook {

void AdRemoteConfig::Describe(JsonFields& fields) {
    fields("banner_first_level", BannerFirstLevel, ALevel);
    fields("interstitial_first_level", InterstitialFirstLevel, ALevel);
    fields("background_interstitial_enabled", BackgroundInterstitialIsActive);
    fields("background_interstitial_timer", BackgroundInterstitialTimer, AWait);
}

void GameFailInterstitialConfig::Describe(JsonFields& fields) {
    // The switches are described one by one. That the others count only with this one on is left
    // to the code that uses them.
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
    // Takes the bound for a running clock, where the waits between ads take `AWait`.
    fields("in_level_duration", InLevelDuration, ARunningClock);
}

void InterstitialIntervalConfig::Describe(JsonFields& fields) {
    fields("max_threshold", MaxThreshold, AWait);
    fields("min_threshold", MinThreshold, AWait);
    // Bounded as a wait because it is a number of seconds taken off, not a number of levels.
    fields("level_interval", LevelInterval, AWait);
}

void AdFloorLogicData::Describe(JsonFields& fields) {
    // The type is a choice from 1 to 4, so the field's initial 0 lies outside the range and names
    // no type.
    fields("ad_floor_logic_type", AdFloorLogicType, Meant::Between(1, 4));
    fields("incremental_start_floor", IncrementalStartFloor, Meant::Positive(100));
    fields("retry_count", RetryCount, Meant::Count(100));
    // Described without a bound, unlike the numbers above it.
    fields("lod_limit", LodLimit);
}

void IncrementalAdUnitData::Describe(JsonFields& fields) {
    fields("ad_unit_id", AdUnitId);
    fields("cpm_threshold", CpmThreshold, Meant::Count(1'000'000));
}

} // namespace lanternook
