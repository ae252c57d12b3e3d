#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"

namespace lanternook {

/// What the heart at the top of a level tells: the lives left, "unlimited", or "unlimited for" and the time left.
inline std::string Heart() {
    const auto node = [](std::string_view name) -> Node& { return *Scene::Root().Find(name); };
    if (!node("lifeInfinityIconObject").IsActiveInHierarchy())
        return node("lifeCountText").GetComponent<Text>().GetText();
    if (!node("lifeHolderCounterObject").IsActiveInHierarchy())
        return "unlimited";
    return "unlimited for " + node("lifeCounterText").GetComponent<Text>().GetText();
}

/// What the clock of the timed level in play shows, in every kind of level.
inline std::string Clock() {
    return Scene::Root().Find("dailyInGameCounterText")->GetComponent<Text>().GetText();
}

/// One kind of timed level: how a player past its lessons reaches it from home with a clock of `seconds`.
struct TimedKind {
    const char* name;
    Json::Map prefs;
    Json::Map remote;
    /// The buttons that lead from home into the level; none when the game enters it at once.
    std::vector<const char*> way;
};

/// A normal level, the daily game and the weekly event's level, each with the same clock.
inline std::vector<TimedKind> TimedKinds(int seconds) {
    Json::Map timers;
    for (int id = 1; id <= 200; ++id)
        timers[std::to_string(id)] = Json::Map{{"duration", seconds}, {"extra_gained_duration", 30}};
    const Json::Map daily{{"is_active", true},       {"starting_level", 4}, {"life_count", 2},
                          {"is_timer_active", true}, {"duration", seconds}, {"extra_gained_duration", 45}};
    const Json::Map event{{"is_active", true},          {"start_week_day", "Friday"},
                          {"end_week_day", "Sunday"},   {"start_day_hour", 8},
                          {"end_day_hour", 24},         {"starting_level", 2},
                          {"is_timer_active", true},    {"start_time_duration", seconds},
                          {"is_rocket_enable", true},   {"extra_gained_duration", 45},
                          {"total_epic_cat_count", 20}, {"reward_progress", "1-H|2,2-EC|1"}};
    const Json::Map eventLevels{{"1", Json::Map{{"section_id", 1}, {"levels", "h-81,h-82,h-83"}}}};
    return {
        {"a timed level",
         {},
         {{"timer_level_parameter", timers}, {"new_session_enter_level_instant_parameter", true}},
         {}},
        {"the daily game",
         {{"zorla_daily_game_level_start_tutorial", 1}, {"zorla_daily_game_progress_tutorial", 1}},
         {{"daily_puzzle_parameters", daily}},
         {"dailyButton", "playButton"}},
        {"the weekly event",
         {{"zorla_hard_level_event_tutorial", 1}},
         {{"hard_level_event_parameter", event}, {"section_parameters", eventLevels}},
         {"playButton"}},
    };
}

/// A journey that begins inside a normal level.
class LevelJourney : public Journey {
protected:
    /// Past the levels whose lives are free.
    static constexpr int Level = 5;

    void Play(const Json::Map& prefs = {}, const Json::Map& remote = {}) {
        Start({.prefs = PlayerAt(Level, prefs), .remote = remote});
        EnterLevel();
    }

    /// Every level is timed.
    static Json::Map Timed(int seconds) {
        constexpr int HighestLevelId = 200;
        Json::Map table;
        for (int id = 1; id <= HighestLevelId; ++id)
            table[std::to_string(id)] = Json::Map{{"duration", seconds}, {"extra_gained_duration", 30}};
        return {{"timer_level_parameter", table}};
    }
};

} // namespace lanternook
