#pragma once

#include "game/level_ui/hud/hud_part.h"
#include "game/levels/events/timer_events.h"

namespace lanternook {

/// Shows a number of seconds on the level's timer.
void SetTimer(const GameUIMonoProperties& ui, int seconds);
/// Flashes the timer red, once.
void TimerWarningAnimation(const GameUIMonoProperties& ui);

/// Keeps the timer in step with the countdown of one kind of game.
template <class ChangedEvent, class WarningEvent>
class HudTimer final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override {
        _subscriptions.Add<ChangedEvent>(
            Bind([this](const InGameTimerChangedEventParameters& time) { SetTimer(*_ui, time.remainigTime); }));
        _subscriptions.Add<WarningEvent>(Bind([this] { TimerWarningAnimation(*_ui); }));
    }
};

} // namespace lanternook
