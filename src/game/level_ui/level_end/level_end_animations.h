#pragma once

#include "game/foundation/widgets/animation.h"
#include "game/level_ui/level_end/level_end_panel.h"

namespace lanternook {

/// A motion of the level-end panel. It keeps nothing between runs, so make one when it is needed.
class LevelEndPanelAnimation : public IAnimation {
public:
    explicit LevelEndPanelAnimation(Ref<LevelEndPanel> panel) : _panel(std::move(panel)) {}

protected:
    /// The part of the next button that grows and shrinks.
    Node& NextButtonFace() const;

    Ref<LevelEndPanel> _panel;
};

/// Fades the panel in and slides its side buttons into place. They stay locked, and the next button stays away.
class LevelEndPanelOpeningAnimation : public LevelEndPanelAnimation {
public:
    using LevelEndPanelAnimation::LevelEndPanelAnimation;

    void Prepare() override;
    void Animate() override;

protected:
    Sequence Enter();
};

/// The opening after a daily or an event level: with no bar to fill, it ends with the next button and unlocks all.
class DailyLevelEndPanelOpening final : public LevelEndPanelOpeningAnimation {
public:
    using LevelEndPanelOpeningAnimation::LevelEndPanelOpeningAnimation;

    void Animate() override;
};

/// Locks the buttons and sends them out. The panel itself stays on.
class LevelEndPanelClosingAnimation final : public LevelEndPanelAnimation {
public:
    using LevelEndPanelAnimation::LevelEndPanelAnimation;

    void Prepare() override { _panel->SetButtonsInteractable(false); }
    void Animate() override;
};

/// The next section's cat takes its place, and the one just won goes to the collection.
class LevelEndPanelCatChangeAnimation final : public LevelEndPanelAnimation {
public:
    using LevelEndPanelAnimation::LevelEndPanelAnimation;

    void Animate() override;
};

/// Fills the bar by the level just won, and then brings in the next button with a flash of its colour.
class LevelEndPanelProgressBarAnimation final : public LevelEndPanelAnimation {
public:
    using LevelEndPanelAnimation::LevelEndPanelAnimation;

    void Prepare() override;
    void Animate() override;

private:
    void ShowNextButton();
    void NextLevelButtonGlowAnimation();
};

} // namespace lanternook
