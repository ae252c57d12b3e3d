#pragma once

#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/home/rocket/rocket_game_controller.h"
#include "game/levels/offer/in_game_rewarded_controller.h"
#include "game/levels/save/progress_tracker.h"
#include "game/levels/timers/countdown_controller.h"

namespace lanternook {

/// Keeps an event level's statistics, in memory only.
class HardLevelProgressTracker final : public ProgressTracker {
public:
    explicit HardLevelProgressTracker(const GameLogicModuleProperties& properties);

    std::shared_ptr<LevelStatistics> GetLevelStatistics() const;

private:
    void RecordFind(Cat& cat, bool isLastCat) override;
    void RecordWrongMove(Vec2 position) override;
    void RecordHint(int catId) override;
    void OnLevelCreated();
    void OnRevived();

    std::shared_ptr<LevelStatistics> _levelStatistics;
};

/// The countdown of an event level, if the event is timed.
class HardLevelTimerController final : public CountdownController {
public:
    explicit HardLevelTimerController(const GameLogicModuleProperties& properties);

private:
    int GetLevelDuration() const override { return HardLevelEventManager::GetLevelDuration(); }
    int GetExtraTimeDuration() const override { return HardLevelEventManager::GetExtraTimeDuration(); }
};

/// The offer of hints for a video, if the event allows it. It waits out a timed level's 3, 2, 1.
class HardLevelEventInGameRewardedController final : public InGameRewardedController {
public:
    explicit HardLevelEventInGameRewardedController(const GameLogicModuleProperties& properties);

private:
    void OfferAtLevelStart() override;
};

/// Fires the player's rockets only if the event allows them.
class HardLevelEventRocketGameController final : public RocketGameController {
public:
    using RocketGameController::RocketGameController;

private:
    bool AllowsLaunch() const override { return HardLevelEventManager::IsRocketEnable(); }
};

} // namespace lanternook
