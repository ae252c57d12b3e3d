#pragma once

#include "game/levels/events/hint_events.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

class Hint;

/// Turns a press of the hint button into a hint: it has it paid for, brings a hidden cat into view, and marks it until
/// it is found. It also puts back the markers of a resumed level.
class HintController final : public LevelController {
public:
    explicit HintController(const GameLogicModuleProperties& properties);

    /// The picture's scale at which a hinted cat is shown. The debug options change it.
    static float& HintTargetScale();

private:
    void OnHintButtonClicked(const OnHintButtonClickedEventParameters& press);
    void OnHintLoaded(const OnHintLoadEventProperties& restored) const;

    // The steps of a hint, in order. The two in the middle are for a cat that is out of view.
    void HintAction(const Ref<HintButton>& button);
    void ZoomOut();
    void PanToTarget();
    void FocusVisibleTargetCat();
    void HintCompleteAction();

    bool IsTutorial() const { return State().Is(GameStateType::TUTORIAL_HINT); }
    Ref<Cat> ChooseTarget() const;
    /// Where the picture must be, at that scale, to show the target as near the middle as it can.
    Vec2 GetTargetCatPosition(float scale) const;
    void MoveToTarget(const Action& onComplete) const;
    Hint& CreateHint(Cat& cat) const;

    Ref<Cat> _targetCat;
};

} // namespace lanternook
