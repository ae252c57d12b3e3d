#pragma once

// The two lessons that wait until the player has gone a while without a find.

#include "game/level_ui/onboarding/tutorial_step.h"

namespace lanternook {

/// Points out the hint button on the first level. Any tap ends it, and a level that ends first counts as well.
class OnboardingHintStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool IsAlreadyDone() const override;
    void Run() override;
    void Cancel() override;
    void Pause() override { StopWaiting(); }
    void Resume() override;
    void HandleCatFound() override;
    void HandleHintUsed() override { CloseAndComplete(); }

private:
    Routine HighlightWhenIdle();
    void ListenForTap();
    void CloseAndComplete();

    Subscriptions _subscriptions;
    bool _isScanActive = false;
};

/// Teaches zooming, on a later level, to a player who has never zoomed. Only a zoom of the player's own ends it.
class BackgroundScannerTutorialStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool IsAlreadyDone() const override;
    void Run() override;
    void Cancel() override;
    void Pause() override;
    void Resume() override;
    void HandleCatFound() override;
    void HandleCatZoomed() override;
    void HandleBackgroundZoomed(bool isUserZoom) override;

private:
    void CheckTimer(float deltaTime);
    void Satisfy();

    /// Empty until the first find.
    std::optional<float> _secondsSinceFind;
};

} // namespace lanternook
