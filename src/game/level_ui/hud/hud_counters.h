#pragma once

#include "engine/tween/tween.h"
#include "game/level_ui/hud/hud_part.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/level_events.h"

#include <optional>

namespace lanternook {

/// Shows the finds, the streak and the lives. Under a goal strip a find counts only once its cat has flown there.
class HudCounters final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;

private:
    struct CatCount {
        int found = 0;
        int total = 0;
        GameType gameType = GameType::NORMAL;
    };

    void OnLevelCreated(const LevelCreatedEventParameters& level);
    void OnGameUIUpdate(const GameUIUpdateEventParameters& update);
    void OnGoalTrailAnimationComplete();
    void OnWrongMove();
    void SetCatFoundText(const CatCount& count);
    void SetLives(const LevelInfo& level);
    void CatHolderStreakAnimation(const CatFoundStreakEventParameter& streak);

    bool _isGlimmerlyGame = false;
    std::optional<CatCount> _pendingCount;
    TweenHandle _streak;
};

/// Bumps a counter's icon.
TweenHandle CatCounterTextUpdateAnimation(Node& catCounterIcon);

} // namespace lanternook
