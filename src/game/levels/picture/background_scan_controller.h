#pragma once

#include "engine/world/sprite_renderer.h"
#include "game/foundation/events/subscriptions.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

/// Starts and stops the scan tour, which gives way to anything else that happens. It also decides when a player who is
/// stuck, and has never pressed the scan button, is shown it.
class BackgroundScanController final : public Object {
public:
    explicit BackgroundScanController(std::shared_ptr<GameState> gameState);
    void Initialize(const Ref<SpriteRenderer>& picture);
    void Destruct();

private:
    void BackgroundScanAction();
    bool MayScan() const;
    void KillActiveScanSequence();
    void SetScanning(bool isScanning);
    void CheckBackgroundScanTutorial(float deltaTime);
    void OnLevelComplete();
    void OnGameStateChanged();

    std::shared_ptr<GameState> _gameState;
    Subscriptions _subscriptions;
    Ref<SpriteRenderer> _picture;
    TweenHandle _scanSequence;
    bool _isScanning = false;
    bool _isIntroductionDue = false;
    float _secondsSinceFind = 0;
};

} // namespace lanternook
