#pragma once

#include "engine/scene/prefab.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

class EventBus;
class GameModuleInitializer;
class GoalScrollView;

/// What the logic modules and their controllers use of the scene.
class GameLogicMonoProperties final : public Component {
public:
    void Describe(Fields& fields) override;

    Prefab wrongItemPrefab;
    Ref<Node> wrongItemParent;
    Prefab findCatParticlePrefab;
    Ref<Node> findCatParticleParent;
    Prefab coloredHintItemPrefab;

    Prefab rocketPrefab;
    /// Where rockets take off: on the rocket button.
    Ref<Node> rocketParent;
    /// Holds them while they fly.
    Ref<Node> rocketAnimationHolderTransform;

    Prefab snowParticleObject;
    Prefab rainParticleObject;
    Prefab leavesParticleObject;

    Ref<GoalScrollView> goalScrollView;
};

/// What a logic module shares with all its controllers.
struct GameLogicModuleProperties {
    Ref<GameModuleInitializer> gameModuleInitializer;
    std::shared_ptr<GameState> gameState;
    Ref<GameLogicMonoProperties> gameLogicMonoProperties;
    /// The module's own, which it fills in.
    std::shared_ptr<EventBus> localEventBus;
};

} // namespace lanternook
