#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/minigame/cups_and_ball/cat_face_controller.h"

namespace lanternook {

/// The parts of one box.
struct CupsAndBallBoxMonoUIProperties {
    void Describe(Fields& fields);

    Ref<Node> boxHolder;
    Ref<Node> boxShadow;
    Ref<Image> boxCap;
    Ref<Node> cat;
    Ref<Node> catPaw;
    Ref<Node> successHolder;
    Ref<ZorlaTMPText> successText;
    Ref<Node> successHolderParticle;
    Ref<Node> failHolder;
    Ref<Node> failIcon;
    Ref<Node> failText;
    /// The balloon and its tail; `catBalloonBody` is the part that widens.
    Ref<CanvasGroup> catBalloon;
    Ref<Node> catBalloonBody;
    Ref<ZorlaTMPText> catBalloonText;
    Ref<Node> pressTutorial;
};

// The motions of one box. Each takes its start state at once and returns its timeline, which dies with the box.

Sequence CupsAndBallBoxOpeningAnimation(const CupsAndBallBoxMonoUIProperties& box, float delay);
Sequence CupsAndBallBoxClosingAnimation(const CupsAndBallBoxMonoUIProperties& box);
Sequence CupsAndBallBoxJumpAnimation(const CupsAndBallBoxMonoUIProperties& box);

Sequence CupsAndBallCatAppearAnimation(const CupsAndBallBoxMonoUIProperties& box, float delay, const Action& openEyes);
/// The box gathers itself before the cat bursts out.
Sequence CupsAndBallTutorialCatOpeningAnimation(const CupsAndBallBoxMonoUIProperties& box);
Sequence CupsAndBallCatDisappearAnimation(const CupsAndBallBoxMonoUIProperties& box);
/// Endless. The head moves as the mood has it.
Sequence CupsAndBallCatIdleAnimation(const CupsAndBallBoxMonoUIProperties& box, Node& head, BoxCatMoodStatus mood);

Sequence CupsAndBallCatBalloonAnimation(const CupsAndBallBoxMonoUIProperties& box, std::string text, float delay);
/// Changes the words of a balloon that is open.
Sequence CupsAndBallTutorialCatBalloonAnimation(const CupsAndBallBoxMonoUIProperties& box, std::string text);

/// `onPeak` runs while the mark is still showing.
Sequence CupsAndBallSuccessHolderAnimation(const CupsAndBallBoxMonoUIProperties& box, const Action& onPeak);
Sequence CupsAndBallFailHolderAnimation(const CupsAndBallBoxMonoUIProperties& box);

/// The tick in the hand that goes with a box's every move.
void BoxHaptic();

} // namespace lanternook
