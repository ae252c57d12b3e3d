#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

class Canvas;

/// The hint button: the badge that says what a press will cost, and the ways it calls for attention.
class HintButton final : public Component {
public:
    /// Shows the stock, or else how to get more. The first level's hints are free.
    void SetHolderStatus();
    void SetCountHolder();
    /// A negative order leaves it among the rest of the HUD.
    void SetCanvasOrder(int order);

    void HintButtonShineLoop();
    void StopHintButtonShine();
    /// Pulses until it is killed. Starting it again meanwhile does nothing.
    void StartHintReminderAnimation();
    void KillHintReminderAnimation();

    void Describe(Fields& fields) override;

    Ref<ZorlaButton> button;
    Ref<ShineEffect> hintShineEffect;
    // Gained hints are copies of the base object that fly into the item parent, beside the text that counts them.
    Ref<Node> animationBaseObject;
    Ref<Node> animationItemParent;
    Ref<ZorlaTMPText> gainAnimText;

private:
    Routine Shine();
    void BeginReminderPulse();

    Ref<Canvas> _canvas;
    Ref<Node> _countHolder;
    Ref<Node> _adIconHolder;
    Ref<Node> _plusIconHolder;
    Ref<Node> _infiniteHolder;
    Ref<ZorlaTMPText> _countHolderText;
    Ref<Node> _hintButtonTransform;
    Ref<Node> _hintButtonSpreadParticle;
    Ref<Image> _hintButtonGlowImage;
    RoutineHandle _shineRoutine;
    TweenHandle _hintReminderAnimation;
};

} // namespace lanternook
