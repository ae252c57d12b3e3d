/*
 * Runs each paying action once left alone, to learn what play leaves in storage, and then once
 * more for each listed stop, cut off by a kill or a quit after some frames. Both kinds of run end
 * with a restart and the same observation, and the two texts must match. An action is a row of
 * closures: one starts afresh and plays up to the decision, one plays the rest, one reads the
 * stored values and in some rows enters the level again. The closures capture the test's locals by
 * reference, so they have to run before the test returns.
 */
#include "engine/core/strings.h"
#include "journeys/journey.h"

#include <deque>

// A phone may stop the game at any frame. Whatever a tap, a pick or a popup pays for has to be stored with what it
// costs, so that a stop while its animation runs shows the same outcome at the next start as play left alone.

namespace lanternook {
namespace {

enum class StopKind { Kill, Quit };

// The frames are counted from the moment the action's `act` returns, so a wait added to `act`
// moves all of its stops.
struct Stop {
    StopKind kind;
    /// After the action.
    int frames;
};

class Stops : public Journey {
protected:
    /// A player on a level that every feature here has reached, with none of their popups pending.
    static Json::Map Player(const Json::Map& more = {}) {
        // These are defaults. The flags at 1 mark introductions and tutorials as done, so that
        // none of them stands between a row's first tap and the button it looks for.
        Json::Map prefs{{"zorla_hint", 3},
                        {"zorla_rocket", 0},
                        {"zorla_rocket_introduction", 1},
                        {"zorla_welcome_gift_shown", 1},
                        {"zorla_starter_pack_popup_shown_count", 9},
                        {"zorla_daily_task_introduced", 1},
                        {"zorla_daily_task_pushed", 1},
                        {"zorla_daily_task_last_day", "07032025"},
                        {"zorla_mini_game_introduced", 1},
                        {"zorla_cups_and_ball_introduction_tutorial", 1},
                        {"zorla_cups_and_ball_press_tutorial", 1}};
        // Written after the defaults and by assignment, so a row's own value replaces one of them:
        // the cups and ball row turns the 3 hints into 0.
        for (const auto& [key, value] : more)
            prefs[key] = value;
        return PlayerAt(20, prefs);
    }

    /// Starts afresh, in a folder of its own.
    void StartIn(const Json::Map& prefs, const Json::Map& remote, const Json::Map& set = {},
                 DateTime now = DateTime(2025, 3, 7, 12)) {
        // A rewarded video pays unless `set` says otherwise; the rows that spin or buy time for a
        // video rely on it.
        Json::Map services{{"rewarded", "pay"}, {"interstitial", "unavailable"}};
        for (const auto& [name, value] : set)
            services[name] = value;
        Start({.playerFolder = _folders.emplace_back().Path(),
               .prefs = prefs,
               .remote = remote,
               .set = services,
               .now = now});
        // Returns with the home screen up, so a row can tap straight away.
        WaitForScene("Game");
    }

    /// What the stored values say, read after a restart.
    Json Stored(const Strings& keys) { return StoredMap(keys); }

    /// The same, and the cats of the level that the play button resumes.
    Json StoredWithLevel(const Strings& keys) {
        // The values are read before the level is entered, because entering spends: its opening
        // launches rockets from the stock, which would change the number to be compared.
        Json::Map stored = StoredMap(keys);
        EnterLevel();
        stored["found"] = CountCats("found");
        stored["hinted"] = CountCats("hinted");
        return stored;
    }

    // Gives every key an entry, whatever Pref() returns for it, so a value that has gone shows up
    // in the compared text instead of dropping out of it.
    Json::Map StoredMap(const Strings& keys) {
        Json::Map stored;
        for (const std::string& key : keys)
            stored[key] = Pref(key);
        return stored;
    }

    // One folder for each StartIn(), all kept until the fixture goes. A deque does not move its
    // elements when it grows at the end, so the folder of the running game stays where it is.
    std::deque<TemporaryFolder> _folders;
};

// `act` has to begin with a fresh start of its own: the loop calls it again for every stop and
// compares the outcomes, which makes sense only if each run begins with the same player.
struct PayingAction {
    std::string name;
    /// From a fresh start to the moment just after the game has decided.
    std::function<void()> act;
    /// Until play left alone is idle again.
    std::function<void()> settle;
    // Called once after the restart, as the last thing done with that run, so it may play on, for
    // instance into the level.
    std::function<Json()> observe;
    std::vector<Stop> stops;
    /// What every stop leaves, where that is known without playing on: a level that stores none of its finds gives
    /// back what it spent when the game stops in it.
    std::optional<Json> kept;
};

TEST_F(Stops, AStopWhileAPaymentIsShownKeepsItExactlyOnce) {
    // All eight slices carry the same prize, so two runs can be compared whichever slice the wheel
    // stops at. With `freeSpins` at 0 the spin has to be paid for with a video.
    const auto wheelWith = [](int freeSpins) {
        return Json::Map{{"fortunewheel_push_parameter", true},
                         {"fortune_wheel_parameters", Json::Map{{"is_active", true},
                                                                {"starting_level", 12},
                                                                {"slices", "H:8,H:8,H:8,H:8,H:8,H:8,H:8,H:8"},
                                                                {"weights", "H:24"},
                                                                {"divider", "H:10"},
                                                                {"spin_count", 1},
                                                                {"free_spin_count", freeSpins}}}};
    };
    // With the task on, cats found also move its stored counters, which gives the rocket rows a
    // second value that must agree with the rockets spent.
    const Json::Map task{
        {"streak_parameter", true},
        {"daily_task_parameter",
         Json::Map{{"is_active", true},
                   {"starting_level", 4},
                   {"phases", Json::Map{{"0", Json::Map{{"task_progress", "20-CAT,20-STREAK"}, {"reward", "H|2"}}}}}}}};
    // The mini game starts at level 20, which is just the level that Player() gives.
    const Json::Map cups{
        {"mini_game_event_parameter", Json::Map{{"is_active", true},
                                                {"starting_level", 20},
                                                {"free_play_count", 1},
                                                {"ad_play_count", 1},
                                                {"days", Json::Map{{"1", Json::Map{{"type", "CUPSANDBALL"}}}}}}},
        {"cups_and_ball_parameter",
         Json::Map{{"reward_progress", "1-R|2,3-H|1"}, {"speed_parameter", "40"}, {"life_count", 1}}}};
    const Json::Map gift{{"rocket_parameters", Json::Map{{"is_active", true}, {"start_level", 5}, {"gift_amount", 5}}}};
    // The cups parameters list the single day "1", so the row that plays them needs its clock on
    // this Monday.
    const DateTime monday(2025, 3, 10, 12);
    // A Friday evening, when the weekly event of hard levels is on. The daily game is on all day.
    const DateTime friday(2025, 3, 7, 18);
    // Both modes are open to the players below, who are on level 33: the event starts at level 31
    // and the daily game at 10. The event rows start at 18:00, between the hours 16 and 24; the
    // daily row starts at noon, before the event's first hour.
    const Json::Map unsaved{
        {"hard_level_event_parameter", Json::Map{{"is_active", true},
                                                 {"start_week_day", "Friday"},
                                                 {"end_week_day", "Sunday"},
                                                 {"start_day_hour", 16},
                                                 {"end_day_hour", 24},
                                                 {"starting_level", 31},
                                                 {"is_timer_active", true},
                                                 {"start_time_duration", 360},
                                                 {"is_rocket_enable", true},
                                                 {"reward_progress", "2-H|1,5-H|3,8-EC|1"}}},
        {"daily_puzzle_parameters", Json::Map{{"is_active", true}, {"starting_level", 10}, {"life_count", 5}}},
        {"section_parameters", Json::Parse(R"({"1": {"section_id": 1, "levels": "81,82,83"},
                                               "2": {"section_id": 2, "levels": "10,9,6"},
                                               "3": {"section_id": 3, "levels": "56,57,60,58"},
                                               "4": {"section_id": 4, "levels": "34,32,35,31,33"},
                                               "5": {"section_id": 5, "levels": "29,28,26,30,h-27"},
                                               "6": {"section_id": 6, "levels": "15,13,11,12,h-14"},
                                               "7": {"section_id": 7, "levels": "102,103,101,104,h-105"},
                                               "8": {"section_id": 8, "levels": "74,72,75,71,h-73"}})")}};
    // Kept apart from `unsaved`, so that the hint rows run without the daily task and only the
    // event's rocket row watches its counters.
    Json::Map unsavedWithTask = unsaved;
    for (const auto& [key, value] : task)
        unsavedWithTask[key] = value;
    const Json::Map eventPlayer{{"zorla_level", 33}, {"zorla_hard_level_event_tutorial", 1}};
    const Json::Map dailyPlayer{{"zorla_level", 33},
                                {"zorla_daily_game_introduction_tutorial", 1},
                                {"zorla_daily_game_level_start_tutorial", 1},
                                {"zorla_daily_game_progress_tutorial", 1}};
    // The event's popup greets the player at home.
    const auto eventLevel = [&] {
        WaitForPopup("HardLevelEventPopup");
        Wait(1);
        Tap("playButton");
    };
    // Builds the `act` of a row. The player and `into` are copied into the closure, since the
    // arguments may be gone by the time the loop calls it; `unsaved` outlives the loop and is held
    // by reference. `into` leads from the home screen into a level, and the hint is tapped once
    // that level is idle.
    const auto hintInPlay = [&](const Json::Map& player, DateTime now, const std::function<void()>& into) {
        return [&, player, now, into] {
            StartIn(Player(player), unsaved, {}, now);
            into();
            WaitForState("IDLE");
            Tap("hintButton");
        };
    };
    // As the home screen finds it.
    const auto stockInPlay = [&](const char* stock) {
        // Reads the stock only after the Game scene is up, so that whatever the start gives back
        // has been added. A null for zorla_level_spent_in_play means that no spending is left on
        // record.
        return [&, stock] {
            WaitForScene("Game");
            return Stored({stock, "zorla_level_spent_in_play"});
        };
    };
    // Ids 1 to 200 all get the same short duration of 8, so the time runs out soon after the two
    // finds, whichever picture the level shows.
    Json::Map timed;
    for (int id = 1; id <= 200; ++id)
        timed[std::to_string(id)] = Json::Map{{"duration", 8}, {"extra_gained_duration", 30}};

    // Both spins end with the prize shown and the popup's close button back.
    const auto wheelTurned = [&] {
        // The close button may still be there just after the tap, above all while the video runs,
        // and waiting for it at once could end before the wheel has turned.
        Wait(2);
        WaitForButton("closeButton");
    };
    // The prize and both spin counts are read together: a spin used up without its prize, or a
    // prize that left its spin unused, would both differ from play left alone.
    const auto wheelStock = [&] {
        return Stored({"zorla_hint", "zorla_fortunewheel_remaining_free_spin_count",
                       "zorla_fortunewheel_remaining_ad_spin_count"});
    };

    // The braces follow the order of the fields in PayingAction. The rows without a last value
    // leave `kept` empty and take their expectation from the run left alone.
    const std::vector<PayingAction> actions{
        {"the wheel's free spin",
         [&] {
             // No tap opens the wheel here. The push parameter is on, and the spin button is
             // expected to come up by itself on the home screen.
             StartIn(Player(), wheelWith(1));
             Tap("spinButton");
         },
         wheelTurned,
         wheelStock,
         {{StopKind::Kill, 100}, {StopKind::Kill, 290}, {StopKind::Quit, 150}}},
        {"the wheel's spin for a video, which pays a second after the tap",
         [&] {
             // The stops of this row begin as late as frame 64, because a stop before the video
             // has paid would have nothing to keep.
             StartIn(Player(), wheelWith(0));
             Tap("spinButton");
         },
         wheelTurned,
         wheelStock,
         {{StopKind::Kill, 64}, {StopKind::Kill, 72}, {StopKind::Quit, 70}}},
        {"a hint from the stock",
         [&] {
             // The stock is observed along with the hinted cats, so a hint taken without a cat
             // marked, or a cat marked for nothing, is noticed.
             StartIn(Player(), {});
             EnterLevel();
             Tap("hintButton");
         },
         [&] {
             WaitForState("IDLE");
             Wait(1);
         },
         [&] { return StoredWithLevel({"zorla_hint"}); },
         {{StopKind::Kill, 10}, {StopKind::Kill, 27}, {StopKind::Quit, 15}}},
        {"more time for a video once the time is up",
         [&] {
             StartIn(Player(), {{"timer_level_parameter", timed}});
             EnterLevel();
             FindCats(2);
             WaitForPopup("LevelTimeFailedPopup");
             Tap("watchButton");
         },
         [&] {
             // Only play left alone gets to this tap. A stopped run ends between the video and the
             // tap, and still has to come back with the same finds.
             Tap("tapToContinueButton");
             Wait(6);
         },
         [&] { return StoredWithLevel({"zorla_hint"}); },
         {{StopKind::Kill, 90}, {StopKind::Kill, 200}, {StopKind::Quit, 120}}},
        {"the level's opening rockets",
         [&] {
             // `act` ends right at the tap on the play button, so the stops at frames 140 to 250
             // fall in the level's opening, while rockets are being spent.
             StartIn(Player({{"zorla_rocket", 5}}), task);
             Tap("playButton");
         },
         [&] {
             WaitForState("IDLE");
             Wait(2);
         },
         [&] {
             return StoredWithLevel(
                 {"zorla_rocket", "zorla_daily_task_mission_progress_CAT", "zorla_daily_task_mission_progress_STREAK"});
         },
         {{StopKind::Kill, 140}, {StopKind::Kill, 200}, {StopKind::Kill, 250}, {StopKind::Quit, 180}}},
        {"a cups and ball stage",
         [&] {
             StartIn(Player({{"zorla_hint", 0}}), cups, {}, monday);
             Tap("miniGameEventButton");
             WaitForPopup("MiniGameEventPopup");
             Tap("playButton");
             Tap("shuffleButton");
             Tap("box2");
         },
         [&] { Wait(5); },
         [&] {
             // The free play is the price and the two stocks are where a reward would go, so all
             // three are compared at once.
             return Stored({"zorla_rocket", "zorla_hint", "zorla_mini_game_free_play_count"});
         },
         {{StopKind::Kill, 30}, {StopKind::Kill, 95}, {StopKind::Quit, 60}}},
        {"the rocket introduction",
         [&] {
             // Player() marks the introduction as done, so the row has to set it back to 0 for the
             // popup to come.
             StartIn(Player({{"zorla_rocket_introduction", 0}, {"zorla_level", 55}}), gift);
             EnterLevel();
             FindCats();
             Tap("levelCompleteTapToClaimButton");
             // The popup being open is already the decision: the claim is tapped only in `settle`.
             // A stop before that tap must therefore leave the same rockets and the same
             // introduction mark as a claimed gift.
             WaitForPopup("RocketIntroductionPopup");
         },
         [&] {
             Tap("claimButton");
             Wait(3);
         },
         [&] {
             return Stored({"zorla_rocket", "zorla_rocket_introduction"});
         },
         {{StopKind::Kill, 30}, {StopKind::Quit, 60}}},
        // The day's task counts the rockets' cats as they are launched; the stop takes them back with the rockets.
        {"the opening rockets of an event level",
         [&] {
             // The counters are written as 0 at the start, so that the values expected after the
             // stop are plain zeros.
             Json::Map player = eventPlayer;
             player["zorla_rocket"] = 5;
             player["zorla_daily_task_mission_progress_CAT"] = 0;
             player["zorla_daily_task_mission_progress_STREAK"] = 0;
             StartIn(Player(player), unsavedWithTask, {}, friday);
             eventLevel();
         },
         [&] {
             WaitForState("IDLE");
             Wait(3);
         },
         [&] {
             WaitForScene("Game");
             return Stored({"zorla_rocket", "zorla_daily_task_mission_progress_CAT",
                            "zorla_daily_task_mission_progress_STREAK", "zorla_level_spent_in_play"});
         },
         {{StopKind::Kill, 150}, {StopKind::Kill, 230}, {StopKind::Quit, 150}},
         Json::Map{{"zorla_rocket", 5},
                   {"zorla_daily_task_mission_progress_CAT", 0},
                   {"zorla_daily_task_mission_progress_STREAK", 0},
                   {"zorla_level_spent_in_play", nullptr}}},
        {"a hint in the daily level",
         hintInPlay(dailyPlayer, DateTime(2025, 3, 7, 12),
                    [&] {
                        Tap("dailyButton");
                        Tap("playButton");
                    }),
         [&] { Wait(3); },
         stockInPlay("zorla_hint"),
         {{StopKind::Kill, 10}, {StopKind::Quit, 180}},
         Json::Map{{"zorla_hint", 3}, {"zorla_level_spent_in_play", nullptr}}},
        {"a hint in an event level",
         hintInPlay(eventPlayer, friday, eventLevel),
         [&] { Wait(3); },
         stockInPlay("zorla_hint"),
         {{StopKind::Kill, 30}, {StopKind::Quit, 180}},
         Json::Map{{"zorla_hint", 3}, {"zorla_level_spent_in_play", nullptr}}},
    };

    for (const PayingAction& action : actions) {
        SCOPED_TRACE(action.name);
        // The run left alone comes first, since the stops need its outcome to compare with.
        action.act();
        action.settle();
        // A kill rather than a quit, so that the expectation holds what play had stored by itself,
        // without help from an orderly exit.
        KillAndRestart();
        const Json uninterrupted = action.observe();
        const Json expected = action.kept.value_or(uninterrupted);
        // With `kept` given, the run left alone has to meet it too, as it is also killed inside
        // its level. The daily hint, for example, is tapped and settled for three seconds, and the
        // stock must still read 3 after the restart.
        if (action.kept) {
            EXPECT_EQ(uninterrupted.ToText(), expected.ToText());
        }
        for (const Stop& stop : action.stops) {
            const bool isKill = stop.kind == StopKind::Kill;
            SCOPED_TRACE(Format("{} at frame {}", isKill ? "a kill" : "a quit", stop.frames));
            // Starts a new player in a new folder, so nothing from the previous stop carries over.
            action.act();
            Wait(stop.frames * Driver::FrameTime);
            isKill ? KillAndRestart() : Restart();
            EXPECT_EQ(action.observe().ToText(), expected.ToText());
        }
    }
}

} // namespace
} // namespace lanternook
