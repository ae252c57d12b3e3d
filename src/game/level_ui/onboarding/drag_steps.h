#pragma once

// The two lessons in dragging, of the goal strip and of the picture, and the step that then hands the level over.

#include "game/level_ui/onboarding/tutorial_step.h"

namespace lanternook {

/// Waits for the goal strip to come to rest, then has it show that it scrolls.
class OnboardingObjectiveScrollStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    void Run() override;
    void Cancel() override;
    void Pause() override { StopWaiting(); }
    void Resume() override;
    void HandleObjectiveScrolled() override;

private:
    Routine OpenWhenStripRests();
    Routine ReopenLater();

    bool _tutorialUIActive = false;
};

/// Ends at the first drag of the picture, even one that comes before its overlay.
class OnboardingSwipeStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    void Run() override;
    void Cancel() override;
    void Pause() override;
    void Resume() override;
    void HandleBackgroundSwiped() override;

private:
    Routine ShowAfter(float seconds);

    bool _swipeUIActive = false;
};

/// Stores that the first level's lessons are over. Until then a restart repeats them all.
class OnboardingFinalizeStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool IsAlreadyDone() const override;
    void Run() override;
    void Cancel() override {}
};

} // namespace lanternook
