/*
 * Holds the picture of the level created last and gives it to the zoom, the pan and the scan once
 * that level starts. The three are built once and serve each level in turn, so the created event
 * has to come before the started one.
 */
#include "game/levels/picture/background_module.h"

#include "game/levels/events/level_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/picture/background_scan_controller.h"
#include "game/levels/picture/sprite_pinch_zoom.h"
#include "game/levels/picture/sprite_swipe.h"

namespace lanternook {

void BackgroundModule::Initialize() {
    _subscriptions.Add<LevelCreatedEvent>(
        Bind([this](const LevelCreatedEventParameters& level) { _picture = level.levelInfo->spriteRenderer; }));
    _subscriptions.Add<LevelStartedEvent>(Bind(&BackgroundModule::OnLevelStarted));

    // The zoom comes first in the frame, so that it has claimed two fingers before the pan sees them.
    _spritePinchZoom = New<SpritePinchZoom>(_properties);
    _spriteSwipe = New<SpriteSwipe>(_properties.gameState);
    _backgroundScanController = New<BackgroundScanController>(_properties.gameState);
}

void BackgroundModule::Destruct() {
    _subscriptions.Clear();
    // The three pointers are used unchecked here, so `Initialize` must have run first.
    _spritePinchZoom->UnsubscribeUpdate();
    _spriteSwipe->UnsubscribeUpdate();
    _backgroundScanController->Destruct();
}

void BackgroundModule::OnLevelStarted() {
    // Each start replaces the picture of the level before, so a retry needs no new controllers.
    _spritePinchZoom->Initialize(_picture);
    _spriteSwipe->Initialize(_picture);
    _backgroundScanController->Initialize(_picture);
}

} // namespace lanternook
