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
