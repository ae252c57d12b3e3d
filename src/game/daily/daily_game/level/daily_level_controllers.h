#pragma once

#include "game/levels/offer/in_game_rewarded_controller.h"
#include "game/levels/save/progress_tracker.h"
#include "game/levels/timers/countdown_controller.h"

namespace lanternook {

class DailyLevelStatistics;

/// The tracker of daily levels. Each attempt has statistics of its own, and the free lives of a player's first levels
/// do not apply (the daily picture's model says so).
class DailyLevelProgressTracker final : public ProgressTracker {
public:
    explicit DailyLevelProgressTracker(const GameLogicModuleProperties& properties);

    const std::shared_ptr<DailyLevelStatistics>& GetLevelStatistics() const { return _dailyLevelStatistics; }

    static void IncreaseCompletedDailyCount();
    static int GetCompletedDailyCount();

private:
    void RecordFind(Cat& cat, bool isLastCat) override;
    void RecordWrongMove(Vec2 position) override;
    void RecordHint(int catId) override;
    void OnLevelCreated();
    void OnRevived();

    std::shared_ptr<DailyLevelStatistics> _dailyLevelStatistics;
};

/// The daily level's countdown. Switched off remotely, it stays silent for the whole run.
class DailyTimerController final : public CountdownController {
public:
    explicit DailyTimerController(const GameLogicModuleProperties& properties);

private:
    int GetLevelDuration() const override;
    int GetExtraTimeDuration() const override;
};

/// The offer of hints in a daily level. It has a remote switch of its own, and no rockets to wait for.
class DailyInGameRewardedController final : public InGameRewardedController {
public:
    explicit DailyInGameRewardedController(const GameLogicModuleProperties& properties);

private:
    void OfferAtLevelStart() override { Appear(); }
};

} // namespace lanternook
