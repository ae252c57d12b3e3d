#pragma once

#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

class Canvas;
class LevelInfo;

/// The lives that are left, or the sign that they are unlimited and for how long.
class LifeHolder final : public Component {
public:
    /// Shows what `level` counts. Hides it altogether while the life rules are switched off.
    void SetLifeHolderProperties(const LevelInfo& level);
    /// The time won as a reward is over. The free lives of the first levels, where they apply, stay.
    void CloseUnlimitedLifeHolder() { ShowLook(_isInUnlimitedLifeLevelRange); }
    void SetLifeCountText(int lives) { _lifeCountText->SetNumber(lives); }
    void SetLifeCounterText(TimeSpan remaining) { _lifeCounterText->ToDoubleCounterFormat(remaining); }
    /// Shakes the heart.
    void WrongMoveUIAnimation();
    /// What a balloon below it should point at: the countdown while that hangs beneath the heart.
    Ref<Node> LowestPart() const;

    void Describe(Fields& fields) override;

    Ref<Node> lifeHolderRectTransform;
    Ref<Canvas> lifeHolderCanvas;

private:
    void ShowLook(bool isUnlimited);

    Ref<Node> _lifeHolderCounterObject;
    Ref<Node> _lifeInfinityIconObject;
    Ref<ZorlaTMPText> _lifeCountText;
    Ref<ZorlaTMPText> _lifeCounterText;
    TweenHandle _shake;
    bool _isInUnlimitedLifeLevelRange = false;
};

} // namespace lanternook
