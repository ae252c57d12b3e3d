#pragma once

// The first three lessons: find a cat, zoom in on the next, and find that one too.

#include "game/level_ui/onboarding/tutorial_step.h"

namespace lanternook {

/// A lesson about one cat. The first event that ends it wins, and an ending that falls inside a pause waits for the
/// resume.
class CatStep : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    void Run() final;
    void Cancel() final;
    void Pause() final;
    void Resume() final;
    void HandleCatFound() final;

protected:
    virtual void Begin() = 0;
    /// Picks the lesson up after a pause that fell before its ending.
    virtual void Continue() {}
    /// The picture's scale to return to after a find.
    virtual float GetZoomOutScale() const;

    void OpenCircle();
    /// Closes the overlays. False when the lesson is already ending.
    bool BeginClosing();
    void Finish(bool announcesZoom);

private:
    virtual float GetZoomOutDuration() const;

    bool _isClosing = false;
    bool _isPaused = false;
    Action _deferredCompletion;
    TweenHandle _zoomOut;
};

class OnboardingFindCatStep final : public CatStep {
public:
    using CatStep::CatStep;

private:
    void Begin() override;
    float GetZoomOutScale() const override;
    float GetZoomOutDuration() const override;
};

/// A few presses stand in for the pinch, so that nobody is stuck here.
class OnboardingZoomStep final : public CatStep {
public:
    using CatStep::CatStep;

    void HandleCatZoomed() override;

private:
    void Begin() override;
    void Continue() override;
    void OpenOverlay();
    void StartCountingTaps();
    void CountTap();

    int _tapCount = 0;
};

class OnboardingFindZoomCatStep final : public CatStep {
public:
    using CatStep::CatStep;

    bool IsAlreadyDone() const override;

private:
    void Begin() override { Await(OpenAfterDelay()); }
    void Continue() override;
    Routine OpenAfterDelay();
    bool HasTarget() const { return _ctx->zoomTargetCat && !_ctx->zoomTargetCat->IsFound(); }
};

} // namespace lanternook
