/*
 * Joins each remote key to the field it fills and the default it falls back on. remote_values.cpp
 * walks this table with two kinds of callback: one stores the defaults, the other asks
 * RemoteConfigManager for each key. The types of the field and of the default pick how a row is
 * read, so changing either can move the row to another getter. The functions that make defaults
 * run on every walk, also when a fetched value then replaces their result.
 */
#pragma once

#include "game/foundation/remote/remote_bounds.h"
#include "game/foundation/remote/remote_defaults.h"
#include "game/foundation/remote/remote_values.h"
#include "game/monetization/ads_sdk/define_symbol_utility.h"

namespace lanternook {

/// The whole remote vocabulary: calls `row(key, field, default)` for each value, or `row(key, field, default, meant)`
/// when not every value of its type can be meant (for a map or a list, `meant` holds for each number in it; the
/// members of a record say their own in its `Describe`). The default of anything but a bool, an integer or a text is
/// JSON, which a fetched value replaces whole, save for members that cannot be meant.
void ForEachRemoteValue(RemoteValues& values, const auto& row) {
    // The adjacent literals become one text before parsing, so each piece has to carry its own
    // commas. A fetched {"banner_first_level":6} would leave the interstitial's first level at 0
    // rather than 4, because missing members are not taken from this default.
    row("ad_parameters", values.AdRemoteConfig,
        R"({"banner_first_level":4,"interstitial_first_level":4,"background_interstitial_enabled":true,)"
        R"("background_interstitial_timer":120})");
    row("ad_sound_active", values.AdSoundActive, false);
    // This default is a std::string rather than a literal, but the field is a record, so it is
    // still parsed as JSON.
    row("asset_bundle_config", values.AssetBundleConfig, DefaultAssetBundleConfig());
    // A package that is not listed is at version 0, and none has been revised yet.
    row("asset_bundle_versions", values.AssetBundleVersions, "{}", AnId);
    row("use_fallback_server", values.UseFallBackServer, false);
    // The rewards text joins kind and amount with a colon, while welcome_gift_parameter uses a
    // bar. To the JSON reader both are plain texts, so a wrong separator is not noticed at this
    // stage.
    row("att_popup_remote_config", values.AttPopupRemoteConfig,
        R"({"is_active":false,"starting_level":15,"repeat_level_interval":3,"shown_count":3,"rewards":"H:2"})");
    row("background_interstitial_loading_panel", values.BackgroundInterstitialLoadingPanel, false);
    // The field's own initialiser is false, so the true given here holds only once a fill has run.
    row("scan_button_active", values.ScanButtonActive, true);
    row("scan_button_tutorial_config", values.ScanButtonTutorialConfig, R"({"is_active":true,"starting_level":5})");
    row("banner_enable_in_menu", values.BannerEnableInMenu, false);
    row("banner_close_button", values.BannerCloseButton, true);
    // The default is a SecretText, and that type alone sends this row to GetSecretString, which
    // keeps the value out of the log. A plain std::string here would go through GetString.
    row("admin_idfa", values.AdminIdfa, DefaultAdminIdfa());
    row("high_floor_inter_ad_unit_id", values.HighFloorInterAdUnitId, DefaultHighFloorAdUnit());
    row("leaves_particle_parameter", values.LeavesParticleParameter, "");
    // The field is a text, so this is stored unparsed, and its inner form is left to whoever reads
    // it. The cut between the two literals falls after a bar and adds nothing to the text.
    row("minigame_progress_parameter", values.MinigameProgressParameter,
        "2-E,E,E,E|5-E,E,E,E,E,E|16-E,E,E,E,E,E,E,E,E,E|8-E,E,E,E,E,E,E,E,E,E,E,E|"
        "6-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E|100-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E");
    row("rain_particle_parameter", values.RainParticleParameter, "");
    row("snow_particle_parameter", values.SnowParticleParameter, "");
    // The same as the minigame text except for the number of the last group, which is 1000 instead
    // of 100.
    row("special_normal_game_progress_parameter", values.SpecialNormalGameProgressParameter,
        "2-E,E,E,E|5-E,E,E,E,E,E|16-E,E,E,E,E,E,E,E,E,E|8-E,E,E,E,E,E,E,E,E,E,E,E|"
        "6-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E|1000-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E");
    row("cat_info_text_disabled", values.CatInfoTextDisabled, true);
    row("daily_game_reminder_popup_parameter", values.DailyGameReminderPopup, false);
    row("daily_level_start_inter_parameter", values.DailyLevelStartInter, true);
    row("daily_reward_claim_x2_parameter", values.DailyRewardClaimX2, true);
    row("daily_task_rewarded_video_enable", values.DailyTaskRewardedVideoEnable, false);
    row("fortunewheel_popup_notification_parameter", values.FortuneWheelPopupNotification, false);
    row("fortunewheel_push_parameter", values.FortuneWheelPush, false);
    row("hard_level_event_level_start_interstitial", values.HardLevelEventLevelStartInterstitial, false);
    row("inter_cooldown_reset_after_rewarded_video", values.InterCooldownResetAfterRewardedVideo, false);
    row("landscape_parameter", values.LandscapeParameter, false);
    row("new_session_enter_level_instant_parameter", values.NewSessionEnterLevelInstant, false);
    // An int limited to 0 and 1, not a bool, so it goes through GetInt. A fetched 2 is refused and
    // gives 0.
    row("night_mode_default", values.NightModeDefault, 0, Meant::Between(0, 1));
    row("normal_level_start_inter_parameter", values.NormalLevelStartInter, false);
    row("reward_claim_x2_parameter", values.RewardClaimX2, true);
    row("rewarded_interstitial_conversion", values.RewardedInterstitialConversion, false);
    row("rocket_settings_enable", values.RocketSettingsEnable, false);
    row("share_parameter", values.ShareParameter, true);
    row("streak_parameter", values.StreakParameter, false);
    row("daily_game_count_parameter", values.DailyGameCount, 60, Meant::Positive(100'000));
    // The key speaks of an interval, but the field is a bool: this is a switch, read with GetBool
    // and without bounds.
    row("daily_game_inter_interval", values.DailyGameInterInterval, true);
    row("ingame_rewarded_streak_count", values.InGameRewardedStreakCount, 3, Meant::Positive(1000));
    // AZoom judges each of the three zooms alone and does not compare them. The defaults keep the
    // order 50, 60, 180 for minimum, start and maximum; hold to it when changing one.
    row("level_start_zoom_factor", values.LevelStartZoomFactor, 60, AZoom);
    row("max_zoom_parameter", values.MaxZoom, 180, AZoom);
    row("min_zoom_parameter", values.MinZoom, 50, AZoom);
    // Separate from the member total_epic_cat_count inside hard_level_event_parameter, whose
    // default is 10.
    row("total_epic_cat_count", values.TotalEpicCatCount, 20, AFewTimes);
    row("unlimited_life_until_level_parameter", values.UnlimitedLifeUntilLevel, 4, ALevel);
    // The progress text has a form of its own inside the JSON: commas part the steps, a hyphen
    // follows the step's number, a bar parts kind and amount, and a plus joins two rewards. So the
    // step at 50 gives both H|5 and L|30.
    row("collection_progress_parameter", values.CollectionProgressConfig,
        R"({"is_active":true,"reward_progress":"10-L|30,30-H|3,50-H|5+L|30"})");
    // The speed text lists ten numbers, as many as the highest step in the reward progress.
    row("cups_and_ball_parameter", values.CupsAndBallConfig,
        R"({"reward_progress":"2-R|9,6-H|5,10-R|15+H|10","speed_parameter":"90,85,80,75,70,60,55,50,45,40",)"
        R"("life_count":1})");
    // Ten chances, the same count as the speeds in cups_and_ball_parameter. They sit under another
    // key, so a fetch can change one list without the other.
    row("cups_and_ball_variant_parameter", values.CupsAndBallVariantConfig,
        R"({"is_active":false,"success_chance":"100,100,70,60,50,50,40,20,15,10"})");
    row("daily_game_progress_parameter", values.DailyGameProgressConfig,
        R"({"is_active":false,"reward_progress":"7-L|30,21-H|3,30-H|5+L|30"})");
    row("daily_puzzle_parameters", values.DailyPuzzleConfig,
        R"({"is_active":false,"starting_level":10,"life_count":5,"is_timer_active":true,"duration":240,)"
        R"("extra_gained_duration":60,"hint_amount":2})");
    // The days are an object with keys "0" to "6", not an array. Each type is a name in capitals,
    // and the steps follow the type: CAT days end at 400, STREAK days at 200, and LEVEL days at 30
    // or 35.
    row("daily_quest_parameters", values.DailyQuestConfig,
        R"({"is_active":false,"starting_level":14,"days":{"0":{"type":"CAT",)"
        R"("reward_progress":"100-R|9,200-L|60,400-R|45"},)"
        R"("1":{"type":"CAT","reward_progress":"100-R|9,200-L|60,400-R|45"},)"
        R"("2":{"type":"LEVEL","reward_progress":"5-R|9,10-L|60,30-R|45"},)"
        R"("3":{"type":"STREAK","reward_progress":"50-R|9,100-L|60,200-R|45"},)"
        R"("4":{"type":"CAT","reward_progress":"100-R|9,200-L|60,400-R|45"},)"
        R"("5":{"type":"LEVEL","reward_progress":"5-R|9,10-L|60,35-R|45"},)"
        R"("6":{"type":"STREAK","reward_progress":"50-R|9,100-L|60,200-R|45"}}})");
    // Here the number comes before the task's name, as in 10-LEVEL, and each phase lists four
    // tasks. From phase "0" to "6" the LEVEL goal grows by 5 each time, from 10 to 40, and the
    // reward from H|2 to H|8, while DAILY stays at 1.
    row("daily_task_parameter", values.DailyTaskConfig,
        R"({"is_active":false,"starting_level":14,"is_push_active":true,)"
        R"("phases":{"0":{"task_progress":"10-LEVEL,400-CAT,50-STREAK,1-DAILY","reward":"H|2"},)"
        R"("1":{"task_progress":"15-LEVEL,600-CAT,100-STREAK,1-DAILY","reward":"H|3"},)"
        R"("2":{"task_progress":"20-LEVEL,800-CAT,200-STREAK,1-DAILY","reward":"H|4"},)"
        R"("3":{"task_progress":"25-LEVEL,1000-CAT,300-STREAK,1-DAILY","reward":"H|5"},)"
        R"("4":{"task_progress":"30-LEVEL,1200-CAT,400-STREAK,1-DAILY","reward":"H|6"},)"
        R"("5":{"task_progress":"35-LEVEL,1500-CAT,500-STREAK,1-DAILY","reward":"H|7"},)"
        R"("6":{"task_progress":"40-LEVEL,1800-CAT,750-STREAK,1-DAILY","reward":"H|8"}}})");
    // The key begins with dummy_ although the field does not. The lookup goes by the key, so the
    // backend has to use this exact spelling.
    row("dummy_rate_us_parameters", values.RateUsConfig,
        R"({"is_active":true,"starting_level":3,"repeat_level_interval":30,"shown_count":3})");
    row("event_onoff_parameters", values.EventOnOffConfig, R"({"blocked_events":"","blocked_parameters":{}})");
    // Slices, weights and divider are three texts with colons between kind and number. There are
    // eight slices, but the weights and the divider have four entries each, one for each kind and
    // not one for each slice.
    row("fortune_wheel_parameters", values.FortuneWheelConfig,
        R"({"is_active":true,"starting_level":12,"slices":"H:2,H:1,H:4,H:1,H:3,H:1,H:5,H:1",)"
        R"("weights":"H:24,R:72,L:180,S:8","divider":"H:10,H:20,H:15,H:5","spin_count":5,"free_spin_count":1})");
    // One main switch and eight for the pairs of game kind and way to fail. A fetched object that
    // names only some of them turns the others off, since a missing bool becomes false.
    row("game_fail_interstitial_parameters", values.GameFailInterstitialConfig,
        R"({"is_active":true,"is_normal_game_wrong_move_fail_active":true,)"
        R"("is_normal_game_timer_fail_active":true,"is_daily_game_wrong_move_fail_active":true,)"
        R"("is_daily_game_timer_fail_active":true,"is_hard_level_event_wrong_move_fail_active":true,)"
        R"("is_hard_level_event_timer_fail_active":true,"is_glimmerly_wrong_move_fail_active":true,)"
        R"("is_glimmerly_timer_fail_active":true})");
    // The end hour is 24, one past the last hour of a clock, so code that reads it must accept
    // that value. The reward kind EC shows that a kind can be longer than one letter.
    row("hard_level_event_parameter", values.HardLevelEventConfig,
        R"({"is_active":false,"start_week_day":"Friday","end_week_day":"Sunday","start_day_hour":16,)"
        R"("end_day_hour":24,"starting_level":50,"total_epic_cat_count":10,"is_timer_active":true,)"
        R"("start_time_duration":180,"extra_gained_duration":30,"reward_progress":"15-H|1,50-H|3,80-EC|1",)"
        R"("is_rocket_enable":true,"is_in_game_rewarded_enable":true})");
    // The amount "4-6" is a quoted text with a hyphen, not a number, unlike the other amounts in
    // this record.
    row("hint_popup_ingame_rewarded_parameters", values.HintPopupInGameRewardedConfig,
        R"({"hint_popup_is_active":false,"hint_popup_product1_amount":5,"hint_popup_product2_amount":10,)"
        R"("in_game_rewarded_is_active":false,"in_game_rewarded_is_active_in_daily":false,)"
        R"("in_game_rewarded_starting_level":8,"in_game_rewarded_level_start_chance":70,)"
        R"("in_game_rewarded_appear_time":0,"in_game_rewarded_leave_time":15,"in_game_rewarded_duration":15,)"
        R"("in_game_rewarded_last_cat_appear_amount":"4-6","in_game_hint_amount":1})");
    row("hint_reminder_parameter", values.HintReminderConfig,
        R"({"is_active":false,"last_cat_count":1,"animation_start_delay":10})");
    row("in_level_interstitial_parameter", values.InLevelInterstitialConfig,
        R"({"is_active":false,"in_level_duration":240})");
    row("ingame_rewarded_type_parameter", values.InGameRewardedTypeConfig,
        R"({"in_game_rewarded_type":0,"in_game_reappear_time":5})");
    // Two thresholds that belong together: keep the maximum at or above the minimum when changing
    // either default.
    row("interstitial_interval_parameter", values.InterstitialIntervalConfig,
        R"({"max_threshold":120,"min_threshold":15,"level_interval":5})");
    row("life_parameters", values.LifeConfig, R"({"is_active":true,"life_count":3,"is_introduction_active":true})");
    // Days without a game are written out as NONE, so all seven keys are present. Only days "1"
    // and "3" have a game.
    row("mini_game_event_parameter", values.MiniGameEventConfig,
        R"({"is_active":false,"starting_level":20,"free_play_count":1,"ad_play_count":3,)"
        R"("days":{"0":{"type":"NONE"},"1":{"type":"CUPSANDBALL"},"2":{"type":"NONE"},)"
        R"("3":{"type":"CUPSANDBALL"},"4":{"type":"NONE"},"5":{"type":"NONE"},"6":{"type":"NONE"}}})");
    row("noad_parameters", values.NoAdConfig,
        R"({"forced_popup_active":false,"menu_button_active":true,"end_game_button_active":true})");
    // A single switch, but wrapped in an object, so it is read with GetData and not GetBool. The
    // backend turns it on with {"is_active":true}.
    row("redeem_parameters", values.RedeemConfig, R"({"is_active":false})");
    // The progress text runs across all three literals, which works because they are joined before
    // the JSON is parsed. Its first group, 2-E,E,E,H:3, has four entries, with the reward in the
    // last.
    row("reward_parameters", values.RewardConfig,
        R"({"level_progress_rewards":"2-E,E,E,H:3|5-E,E,E,E,E,H:4|16-E,E,E,E,E,E,E,E,E,H:5|)"
        R"(8-E,E,E,E,E,E,E,E,E,E,E,H:5|6-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,H:5|)"
        R"(100-E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,E,H:5","daily_rewards":"H:2"})");
    // The member is start_level here, where most records say starting_level. It has to match the
    // name in the record's Describe.
    row("rocket_parameters", values.RocketConfig, R"({"is_active":false,"start_level":5,"gift_amount":5})");
    // Plain text despite the key's plural: the backend sends the bare URL, not a JSON object.
    row("server_parameters", values.ServerURL, DefaultServerUrl());
    row("signin_parameters", values.SignInConfig,
        R"({"is_active":false,"facebook_login":true,"google_login":true,"apple_login":true})");
    // The end date is a text of four numbers parted by slashes, so reading it as JSON does not
    // check that it is a real date.
    row("starterpack_parameters", values.StarterPackConfig,
        R"({"is_active":true,"starting_level":25,"end_date":"2024/12/8/13","will_timer_shown":true,)"
        R"("forced_popup_active":false,"menu_button_active":true,"end_game_button_active":true,)"
        R"("repeat_level_interval":50,"shown_count":5,"rewards":"H:25"})");
    row("subscription_parameters", values.SubscriptionConfig,
        R"({"is_active":true,"starting_level":7,"forced_popup_active":true,"menu_button_active":true,)"
        R"("end_game_button_active":true,"repeat_level_interval":50,"shown_count":5,"rewards":"H:4"})");
    row("welcome_gift_parameter", values.WelcomeGiftConfig,
        R"({"is_active":false,"starting_level":15,"finishing_level":50,"rewards":"H|5"})");
    row("zoom_tutorial_parameter", values.ZoomTutorialConfig,
        R"({"starting_level":3000,"cat_found_time_difference":80})");
    // Keys start at "1", one above the daily level's index: index 0 is found under "1" and index 6
    // under "7".
    row("daily_level_info_parameters", values.DailyLevelInfoParameters,
        R"({"1":"","2":"","3":"","4":"","5":"","6":"","7":""})");
    // Keys start at "0" here, unlike in daily_level_info_parameters. The level ids are quoted
    // because the map holds texts, not numbers.
    row("daily_level_mapping_parameter", values.DailyLevelMappingParameter,
        R"({"0":"5012","1":"5015","2":"5018","3":"5024","4":"5048"})");
    // No level has a duration of its own by default. ARunningClock is applied to each fetched
    // number, not to the map as a whole.
    row("daily_puzzle_duration_parameters", values.DailyPuzzleDurationParameters, "{}", ARunningClock);
    row("legendary_level_info_parameters", values.LegendaryLevelInfoParameters, DefaultLegendaryLevelInfo());
    row("level_info_parameters", values.LevelInfoParameters, "{}");
    // The first ten sections have ids 10001 to 10010 and progress 50. The eleventh breaks the
    // pattern with id 10000 and progress 100000, and new_level_system_parameter uses that same id
    // for its section.
    row("legendary_section_parameter", values.LegendarySectionParameter,
        R"({"1":{"section_id":10001,"progress":50},"2":{"section_id":10002,"progress":50},)"
        R"("3":{"section_id":10003,"progress":50},"4":{"section_id":10004,"progress":50},)"
        R"("5":{"section_id":10005,"progress":50},"6":{"section_id":10006,"progress":50},)"
        R"("7":{"section_id":10007,"progress":50},"8":{"section_id":10008,"progress":50},)"
        R"("9":{"section_id":10009,"progress":50},"10":{"section_id":10010,"progress":50},)"
        R"("11":{"section_id":10000,"progress":100000}})");
    // An empty fetched map is refused, so these twelve sections stay instead of leaving the game
    // with none. The levels are not in numeric order within a section.
    row("section_parameters", values.SectionParameters,
        R"({"1":{"section_id":1,"levels":"81,82,83"},"2":{"section_id":2,"levels":"10,9,6"},)"
        R"("3":{"section_id":3,"levels":"56,57,60,58"},"4":{"section_id":4,"levels":"34,32,35,31,33"},)"
        R"("5":{"section_id":5,"levels":"29,28,26,30,27"},"6":{"section_id":6,"levels":"15,13,11,12,14"},)"
        R"("7":{"section_id":7,"levels":"102,103,101,104,105"},"8":{"section_id":8,"levels":"74,72,75,71,73"},)"
        R"("9":{"section_id":9,"levels":"20,18,16,19,17"},"10":{"section_id":10,"levels":"41,42,44,43,45"},)"
        R"("11":{"section_id":11,"levels":"25,22,23,21,24"},"12":{"section_id":12,"levels":"80,78,79,76,77"}})",
        Meant::NotEmpty());
    // The numbered section sits beside is_active in the same object. The level list is cut between
    // literals right after a comma; without the comma after 16, the next piece would turn it into
    // 1617. The order is not numeric either: 1 is followed by 266 and 267, and only then by 2.
    row("new_level_system_parameter", values.NewLevelSystemConfig,
        R"({"1":{"section_id":10000,"levels":"1,266,267,2,268,269,3,270,271,4,5,6,7,8,9,10,11,12,13,14,15,16,)"
        R"(17,18,19,20,21,22,23,24,253,254,255,25,26,27,215,216,217,28,29,30,31,32,33,34,35,36,40,41,42,43,44,)"
        R"(45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65,66,67,68,69,70,71,322,323,324,325,)"
        R"(326,272,273,274,275,276,277,278,279,280,281,282,283,284,285,286"},"is_active":false})");
    // A level is timed exactly when it is listed, so by default none is.
    row("timer_level_parameter", values.TimerLevelParameter, "{}");
    // The same default as for rewarded ads, but under a key of its own, so the two can be tuned
    // apart.
    row("inter_ad_floor_logic_data", values.InterstitialAdFloorLogicData,
        R"({"ad_floor_logic_type":2,"incremental_start_floor":4,"retry_count":1,"lod_limit":29})");
    row("rewarded_ad_floor_logic_data", values.RewardedAdFloorLogicData,
        R"({"ad_floor_logic_type":2,"incremental_start_floor":4,"retry_count":1,"lod_limit":29})");
    // A list is replaced as a whole: a fetched ladder with two rungs leaves two, not two followed
    // by the rest of the default.
    row("interstitial_incremental_ad_unit_data", values.InterstitialIncrementalAdUnitData, DefaultInterstitialLadder());
    row("rewarded_incremental_ad_unit_data", values.RewardedIncrementalAdUnitData, DefaultRewardedLadder());
    // A score has to be above the limit to count as strong, so a device scoring 10 is strong on
    // iOS, where the limit is 1, and not elsewhere, where it is 32.
    row("lod_limit_score", values.LODLimitScore, DefineSymbolUtility::IsIOS() ? 1 : 32);
}

} // namespace lanternook
