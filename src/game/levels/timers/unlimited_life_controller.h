#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Reports the time that is left of unlimited life while a level runs, and its end. The first time, it has it
/// explained.
class UnlimitedLifeController final : public LevelController {
public:
    explicit UnlimitedLifeController(const GameLogicModuleProperties& properties);

private:
    void CheckCountDown();
    void OnFocusIn();
    void Finish();

    bool _isTimerActive = false;
};

} // namespace lanternook
