#pragma once

#include "game/levels/modules/logic_module.h"

namespace lanternook {

class LevelProgressTracker;
class SaveLoadSystem;

/// The logic of normal levels. They are saved as they are played, and are won only when the last cat has landed in the
/// goal strip.
class GameLogicModule final : public LogicModule {
public:
    explicit GameLogicModule(GameLogicModuleProperties properties)
        : LogicModule(std::move(properties), GameType::NORMAL) {}

    void Destruct() override;

    /// The way levels were made before the goal strip: a timed one never resumes, and discarded cats are left out.
    void CreateNewLevelOld(bool isFailLevel);

private:
    void Assemble() override;
    void CreateNewLevel(bool isFailLevel) override;
    Ref<LevelInfo> CreateSavedLevel(bool keepsAllCats);
    void OnEveryCatFound() override;
    void OnGoalReached(const GoalTrailAnimationCompleteEventParameters& goal);
    void OnCompleted() override;
    void OnFailed(FailType failType) override;

    Ref<SaveLoadSystem> _saveLoadSystem;
    Ref<LevelProgressTracker> _levelProgressTracker;
    /// What the level waits for to be complete: the landing of its last cat, or the opening of a level that was won
    /// before the game stopped.
    Subscriptions _completion;
};

} // namespace lanternook
