#pragma once

#include "game/levels/modules/logic_module.h"

namespace lanternook {

class DailyLevelProgressTracker;

/// The logic of the daily level. It is never saved, so every attempt starts with all its cats hiding, and it is won at
/// the last find.
class DailyGameLogicModule final : public LogicModule {
public:
    explicit DailyGameLogicModule(GameLogicModuleProperties properties)
        : LogicModule(std::move(properties), GameType::NORMAL) {}

private:
    void Assemble() override;
    void CreateNewLevel(bool isFailLevel) override;
    void OnCompleted() override;
    void OnFailed(FailType failType) override;

    Ref<DailyLevelProgressTracker> _dailyLevelProgressTracker;
};

} // namespace lanternook
