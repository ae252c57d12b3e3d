/*
 * Decides which ways the screen may turn, from state shared by all the static methods. Each
 * completed fetch of the remote configuration turns rotation off. While it is active, the frame
 * handler watches for a turn of the screen and polls the level's state, and both work through one
 * lock that narrows the allowed directions and later opens them again.
 */
#include "game/foundation/screen/screen_rotation_manager.h"

#include "engine/core/global.h"
#include "game/foundation/events/event_bus.h"
#include "game/foundation/remote/remote_events.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {
namespace {

struct Rotation {
    std::shared_ptr<const GameState> gameState;
    ScreenOrientation currentDeviceOrientation = ScreenOrientation::Portrait;
    GameStateType lastGameStateType = GameStateType::IDLE;
    float sinceStateCheck = 0;
    bool isRotateActive = false;
    bool isLocked = false;
};

void AnnounceOrientation() {
    ScreenRotationManager::UnlockAutoRotateScreenOrientation();
    GlobalBus().Fire<ScreenOrientationChangedEvent>({Screen::Orientation()});
}

// Acts only when the state has changed since the last poll. Going from IDLE to any other state
// locks the current orientation, moves between busy states find it locked already, and the return
// to IDLE unlocks it.
void FollowGameState(Rotation& rotation) {
    if (!rotation.gameState || rotation.gameState->currentGameState == rotation.lastGameStateType)
        return;
    rotation.lastGameStateType = rotation.gameState->currentGameState;
    if (rotation.lastGameStateType == GameStateType::IDLE)
        ScreenRotationManager::UnlockAutoRotateScreenOrientation();
    else
        ScreenRotationManager::LockAutoRotateScreenOrientation(Screen::Orientation());
}

} // namespace

void ScreenRotationManager::Initialize() {
    GlobalBus().Subscribe<RemoteConfigFetchCompleteEvent>(CheckRotationStatus);
    // Noted before the frames are followed, so that the starting orientation is not taken for a
    // turn.
    Global<Rotation>().currentDeviceOrientation = Screen::Orientation();
    Service<GameLoop>().Subscribe(CheckScreenOrientation);
}

void ScreenRotationManager::SetGameState(std::shared_ptr<const GameState> gameState) {
    Global<Rotation>().gameState = std::move(gameState);
}

void ScreenRotationManager::CheckRotationStatus() {
    Global<Rotation>().isRotateActive = false;
    SetRotateStatus(false);
}

void ScreenRotationManager::SetRotateStatus(bool status) {
    Screen::AllowedRotations() = {.toPortrait = status, .toLandscapeLeft = status, .toLandscapeRight = status};
}

void ScreenRotationManager::CheckScreenOrientation(float deltaTime) {
    auto& rotation = Global<Rotation>();
    if (!rotation.isRotateActive)
        return;
    if (std::exchange(rotation.currentDeviceOrientation, Screen::Orientation()) != Screen::Orientation()) {
        LockAutoRotateScreenOrientation(Screen::Orientation());
        // The new orientation is held for 0.15 seconds before listeners hear of it, and the event
        // carries the orientation of that later moment.
        CoroutineManager::Delay(AnnounceOrientation, 0.15f);
    }
    rotation.sinceStateCheck += deltaTime;
    // The state is polled about twice a second, not on every frame.
    if (rotation.sinceStateCheck > 0.5f) {
        rotation.sinceStateCheck = 0;
        FollowGameState(rotation);
    }
}

void ScreenRotationManager::LockAutoRotateScreenOrientation(ScreenOrientation orientation) {
    // The flag is set even for upside down, which narrows nothing, so the next unlock still opens
    // all three directions.
    if (std::exchange(Global<Rotation>().isLocked, true) || orientation == ScreenOrientation::PortraitUpsideDown)
        return;
    AutoRotation& allowed = Screen::AllowedRotations();
    // `&=` can only take directions away: with all three allowed, LandscapeLeft leaves just that
    // one, and one that was off stays off.
    allowed.toPortrait &= orientation == ScreenOrientation::Portrait;
    allowed.toLandscapeLeft &= orientation == ScreenOrientation::LandscapeLeft;
    allowed.toLandscapeRight &= orientation == ScreenOrientation::LandscapeRight;
}

void ScreenRotationManager::UnlockAutoRotateScreenOrientation() {
    // Without a lock to release this does nothing, so it cannot switch rotation on by itself.
    if (std::exchange(Global<Rotation>().isLocked, false))
        SetRotateStatus(true);
}

} // namespace lanternook
