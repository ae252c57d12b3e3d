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
    /// Returns the streak that the find makes.
    int CountFind();
    void OnRocketDecided(const Ref<Cat>& cat);
    void OnCatFound(const CatFoundEventParameters& find);
    void CheckStreak(float deltaTime);

    bool _isTimerActive = false;
    int _streakCount = 0;
    float _secondsSinceFind = 0;
    /// The streaks that rockets still in flight were counted with, to be shown as each lands.
    std::vector<std::pair<Ref<Cat>, int>> _rocketStreaks;
};

} // namespace lanternook
