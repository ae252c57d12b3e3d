#pragma once

#include "game/level_ui/opening/level_start.h"

namespace lanternook {

class IAnimation;
struct DailyGameCreatedEventParameters;

/// Opens each daily level with a countdown. Before a player's first timed one, a balloon explains the clock.
class DailyLevelStart final : public LevelStart {
public:
    using LevelStart::LevelStart;

    void Initialize() override;

private:
    void OnDailyGameCreated(const DailyGameCreatedEventParameters& game);
    void TutorialOpeningAnimation();
    void TutorialClosingAnimation();

    std::shared_ptr<IAnimation> _dailyGameOpeningAnimation;
};

} // namespace lanternook
