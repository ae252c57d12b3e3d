#pragma once

#include "engine/core/screen.h"
#include "game/foundation/events/event_key.h"

#include <memory>

namespace lanternook {

struct GameState;

struct ScreenOrientationChangedEventParameter {
    ScreenOrientation deviceOrientation = ScreenOrientation::Portrait;
};
struct ScreenOrientationChangedEvent : EventKey<ScreenOrientationChangedEventParameter> {};

/// Keeps the game in the orientation it started in, from the first fetch on. It can also follow the device, holding
/// still while a level is busy, but nothing switches that on.
class ScreenRotationManager {
public:
    static void Initialize();
    static void SetGameState(std::shared_ptr<const GameState> gameState);

    static void CheckRotationStatus();
    static void SetRotateStatus(bool status);
    static void CheckScreenOrientation(float deltaTime);
    static void LockAutoRotateScreenOrientation(ScreenOrientation orientation);
    static void UnlockAutoRotateScreenOrientation();
};

} // namespace lanternook
