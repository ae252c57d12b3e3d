#pragma once

#include "game/levels/timers/countdown_controller.h"

namespace lanternook {

/// The countdown of the normal levels that the remote timer table lists.
class InGameTimerController final : public CountdownController {
public:
    explicit InGameTimerController(const GameLogicModuleProperties& properties);

private:
    int GetLevelDuration() const override;
    int GetExtraTimeDuration() const override;
    bool IsHeld() const override;
};

} // namespace lanternook
