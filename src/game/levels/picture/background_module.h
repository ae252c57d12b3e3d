#pragma once

#include "engine/world/sprite_renderer.h"
#include "game/foundation/events/subscriptions.h"
#include "game/levels/modules/game_state.h"
#include "game/levels/modules/module.h"

namespace lanternook {

class BackgroundScanController;
class SpritePinchZoom;
class SpriteSwipe;

struct BackgroundModuleProperties {
    std::shared_ptr<GameState> gameState;
    /// The onboarding's zoom overlay. During that lesson a pinch counts only near it.
    Ref<Node> zoomCatTutorial;
};

/// Lets the player zoom, pan and tour the picture of any kind of game, from the moment its level has started.
class BackgroundModule final : public IModule {
public:
    explicit BackgroundModule(BackgroundModuleProperties properties) : _properties(std::move(properties)) {}

    void Initialize() override;
    void Destruct() override;

private:
    void OnLevelStarted();

    BackgroundModuleProperties _properties;
    Subscriptions _subscriptions;
    Ref<SpriteRenderer> _picture;
    std::shared_ptr<SpritePinchZoom> _spritePinchZoom;
    std::shared_ptr<SpriteSwipe> _spriteSwipe;
    std::shared_ptr<BackgroundScanController> _backgroundScanController;
};

} // namespace lanternook
