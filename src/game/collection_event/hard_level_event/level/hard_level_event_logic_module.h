#pragma once

#include "game/levels/modules/logic_module.h"

namespace lanternook {

class HardLevelProgressTracker;

/// The logic of the weekly event's levels. Nothing of them is saved, and a win earns one step of the event's track.
class HardLevelEventLogicModule final : public LogicModule {
public:
    explicit HardLevelEventLogicModule(GameLogicModuleProperties properties)
        : LogicModule(std::move(properties), GameType::HARD_LEVEL_EVENT) {}

private:
    void Assemble() override;
    void CreateNewLevel(bool isFailLevel) override;
    void OnCompleted() override;
    void OnFailed(FailType failType) override;

    Ref<HardLevelProgressTracker> _hardLevelProgressTracker;
};

} // namespace lanternook
