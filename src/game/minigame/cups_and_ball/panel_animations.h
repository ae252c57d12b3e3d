#pragma once

#include "engine/ui/canvas.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/home/rewards/track/reward_track_view.h"

namespace lanternook {

/// The parts of the cups-and-ball panel, but for its boxes.
struct CupsAndBallPanelUIProperties {
    void Describe(Fields& fields);

    Ref<CanvasGroup> controls;
    Ref<Image> background;
    /// The lives and the settings button.
    Ref<Node> topBar;

    Ref<Image> tutorialFadePanel;
    Ref<CanvasGroup> tutorialBalloon;
    Ref<ZorlaTMPText> tutorialTapToContinueText;
    Ref<ZorlaButton> tutorialTapToContinueButton;

    Ref<Node> stageRibbon;
    Ref<ZorlaTMPText> stageRibbonText;
    Ref<Node> stageRibbonParticles;

    Ref<RewardTrackView> rewardTrack;
    Ref<Node> catGainParent;
    Ref<Image> catGain;

    Ref<Canvas> lifeHolder;
    Ref<CanvasGroup> lifeLossMark;
    Ref<ZorlaTMPText> lifeHolderText;
    Ref<ZorlaTMPText> stageProgressText;
    Ref<ZorlaTMPText> progressText;
    Ref<ZorlaTMPText> tapToBoxText;

    Ref<ZorlaButton> settingsButton;
    Ref<ZorlaButton> shuffleButton;
    Ref<ZorlaButton> giveUpButton;
    Ref<ZorlaButton> watchButton;
};

// The motions of the panel. Each takes its start state at once and returns its timeline, which dies with the panel.

Sequence CupsAndBallPanelOpeningAnimation(const CupsAndBallPanelUIProperties& ui);
Sequence CupsAndBallPanelClosingAnimation(const CupsAndBallPanelUIProperties& ui);

/// The first page of the introduction shows only the boxes, and the second only the track.
Sequence CupsAndBallBoxTutorial(const CupsAndBallPanelUIProperties& ui);
Sequence CupsAndBallRewardTutorial(const CupsAndBallPanelUIProperties& ui);
Sequence CupsAndBallIntroductionTutorialClosingAnimation(const CupsAndBallPanelUIProperties& ui);

/// A cat flies into the track, which then grows. `onArrival` is the moment to change the numbers.
Sequence CupsAndBallProgressAnimation(const CupsAndBallPanelUIProperties& ui, int progress, const Action& onArrival);
/// Unrolls the ribbon with the stage's number, and rolls it up again.
Sequence CupsAndBallRibbonAnimation(const CupsAndBallPanelUIProperties& ui, int progress);
Sequence CupsAndBallWrongBoxLifeHolderUIAnimation(const CupsAndBallPanelUIProperties& ui);

/// The button takes taps once it has its full size.
Sequence PopButtonIn(ZorlaButton& button, float delay = 0);
Sequence PopButtonOut(ZorlaButton& button);

} // namespace lanternook
