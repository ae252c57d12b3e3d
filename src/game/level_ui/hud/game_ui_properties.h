#pragma once

#include "engine/core/object.h"

namespace lanternook {

class GameUIMonoProperties;
struct GameState;

/// What each of a level's interface modules is built with.
struct GameUIProperties {
    std::shared_ptr<GameState> gameState;
    Ref<GameUIMonoProperties> gameUIMonoProperties;
};

} // namespace lanternook
