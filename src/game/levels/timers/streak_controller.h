#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Counts finds that follow each other quickly, and reports a streak from the third on. It does nothing while the
/// remote switch is off.
class StreakController final : public LevelController {
public:
    explicit StreakController(const GameLogicModuleProperties& properties);

private:
    void Restart(bool isTimerActive);
    void OnCatFound();
    void CheckStreak(float deltaTime);

    bool _isTimerActive = false;
    int _streakCount = 0;
    float _secondsSinceFind = 0;
};

} // namespace lanternook
