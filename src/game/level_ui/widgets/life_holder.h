#pragma once

#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

class Canvas;

/// The lives that are left, or the sign that they are unlimited and for how long.
class LifeHolder final : public Component {
public:
    /// Hides it altogether while the life rules are switched off.
    void SetLifeHolderProperties();
    void CloseUnlimitedLifeHolder() { ShowLook(false); }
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
};

} // namespace lanternook
