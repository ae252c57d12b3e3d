#include "soak/paying_actions.h"

namespace lanternook {
namespace {

/// A returning player at that level, past every lesson of a level, with `more` on top.
Json::Map PlayerAt(int level, const Json::Map& more = {}) {
    Json::Map prefs{{"zorla_level", level}};
    for (const char* const lesson :
         {"zorla_tutorial", "zorla_tutorial_zoom", "zorla_tutorial_hint", "zorla_tutorial_wrong_move",
          "zorla_rocket_tutorial", "zorla_unlimited_life_tutorial", "background_scan_button_used",
          "normal_timer_level_introduction_popup_shown"})
        prefs[lesson] = 1;
    for (const auto& [key, value] : more)
        prefs[key] = value;
    return prefs;
}

/// From the start into the level on the home screen, until it takes taps.
std::vector<Step> IntoTheLevel() {
    return {Step::Home(), Step::Tap("playButton"), Step::FindAllBut(1000)};
}

/// After `way`, which leads into a level, the wrong moves that fail it, far enough apart that each counts, until the
/// popup that says so.
std::vector<Step> Failed(std::vector<Step> way, int misses, std::string popup) {
    constexpr double LongestGrace = 1.1;
    for (int miss = 0; miss < misses; ++miss)
        way.insert(way.end(), {Step::Wait(LongestGrace), Step::Command("miss")});
    way.insert(way.end(), {Step::AwaitPopup(std::move(popup)), Step::Wait(1)});
    return way;
}

std::vector<Step> Then(std::vector<Step> way, Step next) {
    way.push_back(std::move(next));
    return way;
}

Json::Map Then(Json::Map prefs, std::pair<std::string, Json> more) {
    prefs[more.first] = std::move(more.second);
    return prefs;
}

/// Every level lasts so many seconds.
Json::Map TimedLevels(int seconds) {
    constexpr int HighestLevelId = 200;
    Json::Map table;
    for (int id = 1; id <= HighestLevelId; ++id)
        table[std::to_string(id)] = Json::Map{{"duration", seconds}, {"extra_gained_duration", 30}};
    return {{"timer_level_parameter", table}};
}

} // namespace

std::vector<PayingAction> AllPayingActions() {
    using S = Step;
    // Rockets are introduced, so that no level's end offers their gift but the one that is about it.
    const Json::Map settled{{"zorla_rocket_introduction", 1}};
    const std::vector<Step> lastCat{S::Home(), S::Tap("playButton"), S::FindAllBut(1)};
    const std::vector<Step> levelEnd{S::Home(), S::Tap("playButton"), S::FindAllBut(0),
                                     S::Tap("levelCompleteTapToClaimButton"), S::AwaitPopup("RewardClaimPopup")};
    // A video is watched to its end, and the action is the tap that collects its reward: a stop before that is a
    // video left unwatched, which pays nothing.
    const Json::Map Watching{{"rewarded", "ask"}};
    std::vector<PayingAction> actions;
    actions.push_back({.name = "level-win",
                       .prefs = PlayerAt(20, settled),
                       .lead = lastCat,
                       .act = {S::Find(1), S::Wait(8)},
                       .pays = {"zorla_level"}});
    // A Friday evening, when the weekly event of hard levels is on.
    actions.push_back(
        {.name = "event-win",
         .prefs = PlayerAt(33, {{"zorla_rocket_introduction", 1}, {"zorla_hard_level_event_tutorial", 1}}),
         .now = DateTime(2025, 3, 7, 18),
         .lead = {S::Home(), S::Tap("hardLevelEventButton"), S::Tap("playButton"), S::FindAllBut(1)},
         .act = {S::Find(1), S::Wait(8)},
         .pays = {"zorla_hard_level_event_current_progress"}});
    const Json::Map daily{{"zorla_rocket_introduction", 1},
                          {"zorla_daily_game_introduction_tutorial", 1},
                          {"zorla_daily_game_level_start_tutorial", 1},
                          {"zorla_daily_game_progress_tutorial", 1}};
    const std::vector<Step> dailyPicture{S::Home(), S::Tap("dailyButton"), S::Tap("playButton"), S::FindAllBut(1)};
    actions.push_back({.name = "daily-win",
                       .prefs = PlayerAt(20, daily),
                       .lead = dailyPicture,
                       .act = {S::Find(1), S::Wait(8)},
                       .pays = {"zorla_dailylevel_completed_count"}});
    std::vector<Step> dailyEnd = dailyPicture;
    dailyEnd.insert(dailyEnd.end(), {S::Find(1), S::AwaitPopup("DailyRewardClaimPopup"), S::Wait(1)});
    actions.push_back({.name = "daily-win-doubled-by-a-video",
                       .prefs = PlayerAt(20, daily),
                       .set = Watching,
                       .lead = Then(dailyEnd, S::Tap("rewardedVideoButton")),
                       .act = {S::Tap("finishAdButton"), S::Wait(6)},
                       .pays = {"zorla_rocket"}});
    actions.push_back({.name = "level-win-under-a-fetched-level-order",
                       .prefs = PlayerAt(6, settled),
                       .remote = {{"section_parameters", Json::Parse(R"({"1": {"section_id": 1, "levels": "81,82,83"},
                                                   "2": {"section_id": 2, "levels": "10,9,29"},
                                                   "3": {"section_id": 3, "levels": "56,57,60,58"},
                                                   "4": {"section_id": 4, "levels": "34,32,35,31,33"},
                                                   "5": {"section_id": 5, "levels": "6,28,26,30,27"}})")}},
                       .lead = lastCat,
                       .act = {S::Find(1), S::Wait(8)},
                       .pays = {"zorla_level"}});
    actions.push_back({.name = "level-end-card-and-reward-track",
                       .prefs = PlayerAt(20, settled),
                       .lead = {S::Home(), S::Tap("playButton"), S::FindAllBut(0)},
                       .act = {S::Tap("levelCompleteTapToClaimButton"), S::Wait(6)},
                       .pays = {"zorla_hint"}});
    actions.push_back({.name = "reward-track-doubled-by-a-video",
                       .prefs = PlayerAt(20, settled),
                       .set = Watching,
                       .lead = Then(levelEnd, S::Tap("rewardedVideoButton")),
                       .act = {S::Tap("finishAdButton"), S::Wait(6)},
                       .pays = {"zorla_hint"}});
    actions.push_back({.name = "hint",
                       .prefs = PlayerAt(20, settled),
                       .lead = IntoTheLevel(),
                       .act = {S::Tap("hintButton"), S::Wait(3)},
                       .pays = {"zorla_hint", "zorla_save_load_key"}});
    actions.push_back({.name = "level-start-rockets",
                       .prefs = PlayerAt(20, {{"zorla_rocket", 5}, {"zorla_rocket_introduction", 1}}),
                       .lead = {S::Home()},
                       .act = {S::Tap("playButton"), S::Wait(7)},
                       .isDecidedLater = true,
                       .pays = {"zorla_rocket", "zorla_save_load_key"}});
    // The gift is given as the end of a level decides to offer it, some seconds after the win is stored: a stop
    // before then leaves it unset, to be offered at a later level's end, as a stop just before the action does.
    actions.push_back({.name = "rocket-gift",
                       .prefs = PlayerAt(21, {{"zorla_rocket", 0}}),
                       .lead = Then(Then(lastCat, S::Find(1)), S::Wait(2)),
                       .act = {S::Wait(1 / 60.), S::AwaitPopup("RocketIntroductionPopup"), S::Wait(2),
                               S::Tap("claimButton"), S::Wait(5)},
                       .isDecidedLater = true,
                       .pays = {"zorla_rocket", "zorla_rocket_introduction"}});
    // Out of hints, the hint button offers them for sale.
    actions.push_back(
        {.name = "hint-purchase",
         .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1}, {"zorla_hint", 0}, {"zorla_welcome_gift_shown", 1}}),
         .lead = {S::Home(), S::Tap("playButton"), S::FindAllBut(1000), S::Tap("hintButton")},
         .act = {S::Tap("product1PurchaseButton"), S::Wait(4)},
         .pays = {"zorla_hint"}});
    // Without the shop, an empty hint button offers a video.
    actions.push_back(
        {.name = "hint-for-a-video",
         .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1}, {"zorla_hint", 0}, {"zorla_welcome_gift_shown", 1}}),
         .remote = {{"hint_popup_ingame_rewarded_parameters", Json::Map{{"hint_popup_is_active", false}}}},
         .set = Watching,
         .lead = Then(IntoTheLevel(), S::Tap("hintButton")),
         .act = {S::Tap("finishAdButton"), S::Wait(5)},
         .pays = {"zorla_save_load_key"}});
    actions.push_back(
        {.name = "in-game-hints-for-a-video",
         .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1}, {"zorla_hint", 0}, {"zorla_welcome_gift_shown", 1}}),
         .remote = {{"hint_popup_ingame_rewarded_parameters", Json::Map{{"in_game_rewarded_is_active", true},
                                                                        {"in_game_rewarded_level_start_chance", 100},
                                                                        {"in_game_rewarded_leave_time", 15}}},
                    {"ingame_rewarded_type_parameter", Json::Map{{"in_game_rewarded_type", 4}}}},
         .set = Watching,
         .lead = Then(IntoTheLevel(), S::Tap("inGameRewardedButton")),
         .act = {S::Tap("finishAdButton"), S::Wait(5)},
         .pays = {"zorla_hint"}});
    actions.push_back({.name = "second-chance-for-a-video",
                       .prefs = PlayerAt(20, settled),
                       .set = Watching,
                       .lead = Then(Failed(IntoTheLevel(), 3, "LevelFailedPopup"), S::Tap("watchAdButton")),
                       .act = {S::Tap("finishAdButton"), S::Wait(4)},
                       .pays = {"zorla_level_failed_app_killed"}});
    actions.push_back({.name = "time-for-a-video",
                       .prefs = PlayerAt(5, settled),
                       .remote = TimedLevels(3),
                       .set = Watching,
                       .lead = {S::Home(), S::Tap("playButton"), S::AwaitPopup("LevelTimeFailedPopup"), S::Wait(1),
                                S::Tap("watchButton")},
                       .act = {S::Tap("finishAdButton"), S::Wait(2), S::Tap("tapToContinueButton"), S::Wait(6)},
                       .pays = {"zorla_level_failed_app_killed"}});
    actions.push_back({.name = "daily-quest-claim",
                       .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1},
                                              {"zorla_daily_quest_last_day", "07032025"},
                                              {"zorla_daily_quest_introduced", 1},
                                              {"zorla_daily_quest_current_progress", 2}}),
                       .lead = {S::Home(), S::Tap("dailyQuestButton"), S::Wait(1)},
                       .act = {S::Tap("confirmButton"), S::Wait(4)},
                       .pays = {"zorla_daily_quest_reward_progress"}});
    actions.push_back(
        {.name = "fortune-wheel-for-a-video",
         .prefs = PlayerAt(20, settled),
         .set = Watching,
         .lead = {S::AwaitPopup("FortuneWheelPopup"), S::Tap("spinButton"), S::Wait(7), S::Tap("spinButton")},
         .act = {S::Tap("finishAdButton"), S::Wait(8)},
         .pays = {"zorla_fortunewheel_remaining_ad_spin_count"}});
    actions.push_back({.name = "daily-tasks-claim",
                       .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1},
                                              {"zorla_daily_task_last_day", "07032025"},
                                              {"zorla_daily_task_mission_progress_LEVEL", 3},
                                              {"zorla_daily_task_mission_progress_CAT", 60},
                                              {"zorla_daily_task_mission_progress_STREAK", 15},
                                              {"zorla_daily_task_mission_progress_DAILY", 1}}),
                       .lead = {S::Home(), S::Tap("dailyTaskButton")},
                       .act = {S::Tap("smallClaimButton"), S::Wait(5)},
                       .pays = {"zorla_daily_task_reward_claimed"}});
    // A Monday, whose mini game is cups and ball, in the variant where the player picks among still boxes, and always
    // wins.
    actions.push_back(
        {.name = "cups-and-ball-stage",
         .prefs = PlayerAt(30, {{"zorla_hint", 0},
                                {"zorla_rocket", 0},
                                {"zorla_welcome_gift_shown", 1},
                                {"zorla_rocket_introduction", 1},
                                {"zorla_starter_pack_popup_shown_count", 9},
                                {"zorla_mini_game_introduced", 1},
                                {"zorla_cups_and_ball_introduction_tutorial", 1},
                                {"zorla_cups_and_ball_press_tutorial", 1}}),
         .remote = {{"mini_game_event_parameter",
                     Json::Map{{"is_active", true},
                               {"starting_level", 20},
                               {"free_play_count", 1},
                               {"ad_play_count", 1},
                               {"days", Json::Map{{"1", Json::Map{{"type", "CUPSANDBALL"}}}}}}},
                    {"cups_and_ball_parameter",
                     Json::Map{{"reward_progress", "1-R|2,2-H|1"}, {"speed_parameter", "40"}, {"life_count", 1}}},
                    {"cups_and_ball_variant_parameter", Json::Map{{"is_active", true}, {"success_chance", "100"}}}},
         .now = DateTime(2025, 3, 10, 12),
         .lead = {S::Home(), S::Tap("miniGameEventButton"), S::Tap("playButton"), S::Tap("box1")},
         .act = {S::Tap("box2"), S::Wait(5)},
         .pays = {"zorla_hint", "zorla_cups_and_ball_reward_progress"}});
    actions.push_back({.name = "fortune-wheel",
                       .prefs = PlayerAt(20, settled),
                       .lead = {S::AwaitPopup("FortuneWheelPopup")},
                       .act = {S::Tap("spinButton"), S::Wait(7)},
                       .pays = {"zorla_fortunewheel_remaining_free_spin_count"}});
    actions.push_back({.name = "no-ads-purchase",
                       .prefs = PlayerAt(20, settled),
                       .lead = {S::Home(), S::Tap("noAdButton")},
                       .act = {S::Tap("purchaseButton"), S::Wait(4)},
                       .pays = {"zorla_no_ad_status"}});
    actions.push_back({.name = "starter-pack-purchase",
                       .prefs = PlayerAt(33, settled),
                       .now = DateTime(2025, 3, 7, 18),
                       .lead = {S::Home(), S::Tap("starterPackButton")},
                       .act = {S::Tap("purchaseButton"), S::Wait(5)},
                       .pays = {"zorla_hint"}});
    // The daily picture and the event's levels store none of their finds: a player who was stopped plays the level
    // again, and must end it with what one who was not has.
    const std::vector<Step> wonInPlace{S::FindAllBut(0), S::Wait(8)};
    const Json::Map eventPlayer{{"zorla_rocket_introduction", 1}, {"zorla_hard_level_event_tutorial", 1}};
    const std::vector<Step> intoTheEvent{S::Home(), S::Tap("hardLevelEventButton")};
    actions.push_back({.name = "event-level-rockets",
                       .prefs = PlayerAt(33, Then(eventPlayer, {"zorla_rocket", 5})),
                       .now = DateTime(2025, 3, 7, 18),
                       .lead = intoTheEvent,
                       .act = {S::Tap("playButton"), S::Wait(7)},
                       .replay = intoTheEvent,
                       .finish = wonInPlace,
                       .pays = {"zorla_rocket", "zorla_hard_level_event_current_progress"}});
    const std::vector<Step> intoTheDaily{S::Home(), S::Tap("dailyButton"), S::Tap("playButton"), S::FindAllBut(1000)};
    actions.push_back({.name = "daily-hint",
                       .prefs = PlayerAt(33, Then(daily, {"zorla_hint", 4})),
                       .lead = intoTheDaily,
                       .act = {S::Tap("hintButton"), S::Wait(3)},
                       .replay = intoTheDaily,
                       .finish = wonInPlace,
                       .pays = {"zorla_hint", "zorla_dailylevel_completed_count"}});
    const std::vector<Step> intoTheEventLevel = Then(Then(intoTheEvent, S::Tap("playButton")), S::FindAllBut(1000));
    actions.push_back({.name = "event-hint",
                       .prefs = PlayerAt(33, Then(eventPlayer, {"zorla_hint", 4})),
                       .now = DateTime(2025, 3, 7, 18),
                       .lead = intoTheEventLevel,
                       .act = {S::Tap("hintButton"), S::Wait(3)},
                       .replay = intoTheEventLevel,
                       .finish = wonInPlace,
                       .pays = {"zorla_hint", "zorla_hard_level_event_current_progress"}});
    // Another program holds the preferences' write lock as the hint pack is bought, and lets it go a few seconds on;
    // a stop before then finds the goods still owed by the store.
    actions.push_back(
        {.name = "hint-purchase-while-saving-fails",
         .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1}, {"zorla_hint", 0}, {"zorla_welcome_gift_shown", 1}}),
         .lead = {S::Home(), S::Tap("playButton"), S::FindAllBut(1000), S::Tap("hintButton"),
                  S::AwaitPopup("HintPopup"), S::BlockSaving()},
         .act = {S::Tap("product1PurchaseButton"), S::Wait(3), S::AllowSaving(), S::Wait(4)},
         .pays = {"zorla_hint"}});
    // A code whose reply is lost on its way back, after the server counted its one use; the player asks again.
    const std::vector<Step> codeTyped{S::Home(),
                                      S::Tap("settingsButton"),
                                      S::Tap("redeemButton"),
                                      S::AwaitPopup("RedeemPopup"),
                                      S::Wait(1),
                                      S::Command("type", {{"text", "K00001"}})};
    actions.push_back({.name = "redeem-whose-reply-is-lost",
                       .prefs = PlayerAt(20, settled),
                       .remote = {{"redeem_parameters", Json::Map{{"is_active", true}}}},
                       .codes = "K00001 Hint=5 Rocket=1 Uses=1\n",
                       .lead = codeTyped,
                       .act = {S::Tap("okButton"), S::Wait(2), S::TapIfShown("okButton"), S::Wait(5)},
                       .replay = codeTyped,
                       .pays = {"zorla_hint", "zorla_rocket"}});
    // The player signed in, and the game stopped before the load that follows was answered. The server fails it at
    // this start and once more, so the deletion asked meanwhile waits for that load, and then goes with its session.
    // The server fails every deletion, so it is still asked for at the end.
    const Json::Map signingIn{{"zorla_rocket_introduction", 1},
                              {"zorla_sign_in_user_id", "tom"},
                              {"zorla_sign_in_platform", "GOOGLE"},
                              {"zorla_signing_in_user_id", "tom"}};
    const std::vector<Step> deletionAsked{S::Home(), S::Tap("settingsButton"), S::Tap("deleteAccountButton")};
    actions.push_back({.name = "deletion-waiting-for-its-session",
                       .prefs = PlayerAt(20, signingIn),
                       .comparesServer = true,
                       .failedSignInLoads = 2,
                       .isFailingDeletions = true,
                       .lead = deletionAsked,
                       .act = {S::Tap("acceptButton"), S::Wait(12)},
                       .pays = {"zorla_deleting_accounts", "zorla_signing_in_user_id"}});
    // Tom's deletion, kept by the version before, still waits for the server when Ann, signed in since, asks for
    // hers: both are asked for until the server has answered each.
    actions.push_back({.name = "second-pending-deletion",
                       .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1},
                                              {"zorla_sign_in_user_id", "ann"},
                                              {"zorla_sign_in_platform", "GOOGLE"},
                                              {"zorla_sign_in_session", 0},
                                              {"zorla_deleting_user_id", "tom"},
                                              {"zorla_deleting_session", 0}}),
                       .comparesServer = true,
                       .isFailingDeletions = true,
                       .lead = deletionAsked,
                       .act = {S::Tap("acceptButton"), S::Wait(4)},
                       .pays = {"zorla_deleting_accounts"}});
    // Tom's account is deleted on another device while this one is open, and made anew there; the code typed here is
    // refused for the session that ended, the first time with its reply lost, and the device is signed out.
    actions.push_back({.name = "redeem-refused-for-an-ended-session",
                       .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1},
                                              {"zorla_sign_in_user_id", "tom"},
                                              {"zorla_sign_in_platform", "GOOGLE"},
                                              {"zorla_sign_in_session", 0}}),
                       .remote = {{"redeem_parameters", Json::Map{{"is_active", true}}}},
                       .codes = "FIVE05 Hint=5 Rocket=1 Uses=5\n",
                       .comparesServer = true,
                       .lead = {S::Home(), S::ServerForm("deleteuser.php", {{"id", "tom"}, {"session", "0"}}),
                                S::ServerForm("loaduser.php", {{"id", "tom"}, {"signin", "1"}}),
                                S::Tap("settingsButton"), S::Tap("redeemButton"), S::AwaitPopup("RedeemPopup"),
                                S::Wait(1), S::Command("type", {{"text", "FIVE05"}})},
                       .act = {S::Tap("okButton"), S::Wait(2), S::TapIfShown("okButton"), S::Wait(5)},
                       .pays = {"zorla_sign_in_user_id"}});
    // Two codes waited for their replies when the game stopped, and the server knows neither: both are refused as the
    // game starts, and told by one toast, which a stop before it has gone tells again at the next start.
    Json::List refused;
    for (const char* code : {"NOPE01", "NOPE02"})
        refused.emplace_back(Json::Map{{"code", code}, {"id", "phone-A"}, {"ask", std::string(32, 'a') + code}});
    actions.push_back({.name = "redeem-refused-while-waiting",
                       .prefs = PlayerAt(20, Then(settled, {"zorla_redeem_asked_codes", Json(refused).ToText()})),
                       .set = {{"deviceId", "phone-A"}},
                       .act = {S::Wait(1 / 60.), S::Wait(8)},
                       .pays = {"zorla_redeem_asked_codes"},
                       .told = "That code didn't work."});
    // Offered at the start to a player who is out of hints.
    actions.push_back(
        {.name = "welcome-gift",
         .prefs = PlayerAt(20, {{"zorla_rocket_introduction", 1}, {"zorla_hint", 0}}),
         .remote = {{"fortunewheel_push_parameter", false}},
         .act = {S::Wait(1 / 60.), S::AwaitPopup("WelcomeGiftPopup"), S::Wait(1), S::Tap("claimButton"), S::Wait(4)},
         .pays = {"zorla_hint", "zorla_welcome_gift_shown"}});
    return actions;
}

} // namespace lanternook
