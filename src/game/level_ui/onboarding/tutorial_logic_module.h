#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/levels/modules/game_state.h"
#include "game/levels/modules/module.h"

namespace lanternook {

class TutorialMonoProperties;
class TutorialStep;
struct TutorialStepContext;

struct TutorialLogicModuleProperties {
    std::shared_ptr<GameState> gameState;
    Ref<TutorialMonoProperties> tutorialMonoProperties;
    /// Lets the owner forget the module.
    Action destroyAction;
};

/// Leads a new player through the lessons that are still due, in order, from each level's start, and tears itself down
/// when none is left. Tearing it down again, or from inside a step, is harmless.
class TutorialLogicModule final : public IModule {
public:
    explicit TutorialLogicModule(TutorialLogicModuleProperties properties) : _properties(std::move(properties)) {}

    void Initialize() override;
    void Destruct() override;

private:
    void SubscribeEvents();
    /// A handler that passes an event on to the current step, if there is one.
    Action Forwarding(void (TutorialStep::*handler)());

    void OnLevelStartAnimationFinished();
    void OnHintUsed();
    void RunFrom(std::size_t index);
    void CancelCurrentStep();

    void OnPause();
    void ReleasePause();
    void OnApplicationFocusOut();
    void OnApplicationFocusIn();

    TutorialLogicModuleProperties _properties;
    Subscriptions _subscriptions;
    std::shared_ptr<TutorialStepContext> _ctx;
    std::vector<std::shared_ptr<TutorialStep>> _steps;
    Ref<TutorialStep> _currentStep;
    int _pauseDepth = 0;
    bool _appFocusedOut = false;
    bool _isDestructed = false;
};

} // namespace lanternook
