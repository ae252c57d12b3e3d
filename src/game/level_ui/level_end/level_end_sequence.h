#pragma once

#include "game/home/rewards/reward_info.h"
#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// What follows a normal level's win, each step started by the end of the one before: the ribbon, the panel, a
/// feature's gain, the section's cat (and its card, if the section is finished), the bar, its reward and the chain of
/// popups.
class LevelEndSequence final : public HudPart {
public:
    using HudPart::HudPart;

    /// An ending that the player has walked away from goes no further.
    void Destruct() override {
        HudPart::Destruct();
        Expire();
    }

    void Initialize() override;

private:
    void OnLevelComplete();
    void OnLevelFinishAnimFinished();
    void LevelEndOpeningAnimation();
    void CatProgressAnimation();
    void CatProgressAnimationFinishAction();
    void LevelEndCatChangeAnimation();
    void HintProgressBarAnimation();
    void CheckLevelEndReward();

    /// Taken as the panel opens: a return to new levels may move the stored progress afterwards.
    RewardInfo _reward;
};

} // namespace lanternook
