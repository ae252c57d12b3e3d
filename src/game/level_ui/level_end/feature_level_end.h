#pragma once

#include "game/level_ui/hud/hud_part.h"
#include "game/level_ui/level_end/level_end_feature.h"

namespace lanternook {

/// The end of a daily or an event level, won or given up: it leads back to where the level was started, the home screen
/// or the level-end panel. A kind's subclass calls `Finish` at its win.
class FeatureLevelEnd : public HudPart {
public:
    /// An ending that the player has walked away from goes no further.
    void Destruct() override {
        HudPart::Destruct();
        Expire();
    }

    /// The player gives up.
    void Leave();

protected:
    FeatureLevelEnd(GameUIProperties properties, LevelEndKind kind) : HudPart(std::move(properties)), _kind(kind) {}

    /// The ribbon first, and then the way back.
    void Finish();

    virtual bool WasStartedFromMenu() const = 0;
    /// After a win, just before the screen changes.
    virtual void PresentReward() {}

private:
    /// Event levels share the normal levels' rule for interstitials.
    bool CountsAsNormalGame() const { return _kind != LevelEndKind::Daily; }
    void OnLevelFinishAnimFinished();
    void OnLevelEndAnimationComplete(bool isCompleted);
    void OpenPanel() const;

    LevelEndKind _kind;
};

} // namespace lanternook
