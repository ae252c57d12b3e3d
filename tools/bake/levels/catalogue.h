#pragma once

#include "bake/common/package.h"
#include "bake/levels/scenes/scenes.h"

namespace bake::levels {

/// All that is decided about a level before its picture is drawn.
struct LevelPlan {
    std::string name;
    const SceneKind* kind = nullptr;
    int variant = 0; ///< How many pictures of its kind come before it.
    Setting setting;
    std::uint64_t seed = 0;
    double difficulty = 0; ///< From 0 to 1.
    int catCount = 0;
    int decoyCount = 0;
    bool isDaily = false;
    bool opensTheGame = false; ///< The tutorial is played on it.
    Delivery delivery = Delivery::Served;
};

/// The names of the levels in each order they can be played in: the sections, the single long list, and the days.
const std::vector<std::vector<std::string>>& PlayOrders();

/// Every level once. Neighbours in a play order are never of one kind.
const std::vector<LevelPlan>& Catalogue();

/// Throws if there is no level of that name.
const LevelPlan& PlanOf(std::string_view name);

} // namespace bake::levels
