#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/particles.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

/// The panel that hides a timed level of any kind until its clock runs. It counts down, and hands out extra time.
class DailyLevelStartPanel final : public Component {
public:
    /// Leaves nothing on it to see or tap but the background. The countdown's first digit stands ready.
    void Clear(float backgroundAlpha);

    void Describe(Fields& fields) override;

    Ref<Image> dailyLevelStartPanelBackground;
    Ref<ZorlaTMPText> countdownText;
    Ref<CanvasGroup> tutorialBalloon;
    Ref<ZorlaButton> tapToContinueButton;
    Ref<ZorlaTMPText> tapToContinueText;

    // The extra time.
    Ref<Node> timerIcon;
    Ref<ZorlaTMPText> extraDurationText;
    Ref<Node> sunflower;
    Ref<ParticleSystem> shineParticle;
};

} // namespace lanternook
