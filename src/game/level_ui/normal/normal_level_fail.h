#pragma once

#include "game/level_ui/fail/fail_flow.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

/// Opens the popup of a normal level that has run out of lives or of time.
class NormalLevelFail final : public FailFlow {
public:
    using FailFlow::FailFlow;

    void Initialize() override;

private:
    void OnLevelFailed(const LevelFailedEventParameters& fail);
    void OnInGameTimerFinished();
};

} // namespace lanternook
