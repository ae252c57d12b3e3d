#pragma once

#include "game/levels/modules/game_module_initializer.h"
#include "game/levels/modules/level_controller.h"
#include "game/levels/modules/level_creator.h"

namespace lanternook {

/// Owns the running level and its controllers, and decides when it is won or lost. Retry, continue and the checks are
/// the same in every kind of game; each kind adds its controllers, its level, and what a win and a fail mean.
class LogicModule : public IModule {
public:
    void Initialize() final;
    void Destruct() override;

protected:
    /// `gameType` is what the interface's updates carry.
    LogicModule(GameLogicModuleProperties properties, GameType gameType);

    /// Subscribes the kind's own handlers and then builds its controllers, in the order they are to hear events.
    virtual void Assemble() = 0;
    /// Creates the level, initializes it, and calls `Announce` and then `Open`.
    virtual void CreateNewLevel(bool isFailLevel) = 0;
    virtual void OnEveryCatFound() { Complete(); }
    virtual void OnCompleted() = 0;
    virtual void OnFailed(FailType failType) = 0;

    template <class Controller>
    Controller& Add() {
        return static_cast<Controller&>(*_controllers.emplace_back(New<Controller>(_properties)));
    }
    /// Hints, the effects of taps, reminders, streaks, praise and unlimited life.
    void AddSharedControllers();

    /// The play button of this kind: another level takes the place of this one.
    template <class PlayButtonEvent>
    void PlayNextOn() {
        _subscriptions.Add<PlayButtonEvent>(Bind(&LogicModule::ReplaceLevel, false));
    }
    /// The play button of another kind. The set that it builds does not hear the press.
    template <class PlayButtonEvent>
    void SwitchKindOn(void (GameModuleInitializer::*buildSet)()) {
        _subscriptions.Add<PlayButtonEvent>(Bind([this, buildSet] {
            GlobalBus().ExpectListChange<PlayButtonEvent>();
            ((*_properties.gameModuleInitializer).*buildSet)();
        }));
    }
    template <class TimerFinishedEvent>
    void FailOn() {
        _subscriptions.Add<TimerFinishedEvent>(Bind(&LogicModule::Fail, FailType::TIMER));
    }

    void Announce(LevelInfo& level, bool isRetry, GameType gameType);
    void Open() const { _properties.gameState->ChangeTo(GameStateType::LEVELSTART); }
    void UpdateInterface() const;
    /// Once for each level, however often it is called.
    void Complete();

    GameLogicModuleProperties _properties;
    Subscriptions _subscriptions;
    LevelCreator _levelCreator;
    Ref<LevelInfo> _levelInfo;

private:
    void ReplaceLevel(bool isFailLevel);
    void OnProgressChanged();
    void Fail(FailType failType);
    void Continue() const;

    GameType _gameType;
    std::vector<std::shared_ptr<LevelController>> _controllers;
    bool _isComplete = false;
};

} // namespace lanternook
