#pragma once

#include "game/levels/events/timer_events.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Counts a timed level down in whole seconds, warns near the end, and reports once when the time is up. It stands
/// still while the level is not the player's to play (also under any popup, which takes every tap), and once every cat
/// is found.
class CountdownController : public LevelController {
protected:
    using LevelController::LevelController;

    /// Starts to serve a kind of game, through that kind's four events. A kind whose clock is off never calls it.
    template <class Changed, class Warning, class Finished, class Increase>
    void Serve() {
        _onChanged = [](int seconds) { GlobalBus().Fire<Changed>({seconds}); };
        _onWarning = [] { GlobalBus().Fire<Warning>(); };
        _onFinished = [] { GlobalBus().Fire<Finished>(); };
        On<Increase>(Bind([this] { StartFrom(GetExtraTimeDuration()); }));
        Subscribe();
    }

    virtual int GetLevelDuration() const = 0;
    /// It replaces the time left.
    virtual int GetExtraTimeDuration() const = 0;
    /// Whether the level's state, or a popup over it, holds the clock.
    virtual bool IsHeld() const;

private:
    void Subscribe();
    void StartFrom(int seconds);
    void Tick(float deltaTime);

    Delegate<void(int)> _onChanged;
    Action _onWarning;
    Action _onFinished;

    bool _isTimerActive = false;
    int _secondsLeft = 0;
    float _partOfSecond = 0;
};

} // namespace lanternook
