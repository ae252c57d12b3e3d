#pragma once

#include "game/levels/save/progress_tracker.h"

namespace lanternook {

/// The tracker of normal levels. It stores the statistics after every change, so that a resumed level keeps them.
class LevelProgressTracker final : public ProgressTracker {
public:
    explicit LevelProgressTracker(const GameLogicModuleProperties& properties);

    const std::shared_ptr<LevelStatistics>& GetLevelStatistics() const { return _levelStatistics; }

private:
    void RecordFind(Cat& cat, bool isLastCat) override;
    void RecordWrongMove(Vec2 position) override;
    void RecordHint(int catId) override;
    void RecordZoom(float scale);

    void OnLevelCreated(const LevelCreatedEventParameters& level);
    void OnContinued();
    void Resume();
    void Save();

    std::shared_ptr<LevelStatistics> _levelStatistics;
    /// False from a win to the next level, whose statistics anything stored would be taken for.
    bool _isLevelOpen = false;
};

} // namespace lanternook
