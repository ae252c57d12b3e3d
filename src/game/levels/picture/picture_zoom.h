#pragma once

#include "game/levels/picture/background_module.h"

namespace lanternook {

/// What the ways of zooming by hand share: the limits, when zooming is allowed, the step itself, and reporting the
/// onboarding's zoom lesson once.
class PictureZoom : public Object {
public:
    void Initialize(const Ref<SpriteRenderer>& picture) { _picture = picture; }
    void UnsubscribeUpdate() { _subscriptions.Clear(); }

    /// Never so small that the picture stops covering the view.
    float GetMinZoom() const;
    static float GetMaxZoom();

protected:
    explicit PictureZoom(const BackgroundModuleProperties& properties);

    /// Runs in each frame in which the player may zoom.
    virtual void ReadInput(float deltaTime) = 0;

    /// Adds `step` to the scale and keeps what is under `screenPoint` there, as far as the pan limits allow. In the
    /// lesson the picture only grows, and during a level's opening a step inwards just takes the zoom over.
    void Zoom(float step, Vec2 screenPoint);
    void SetScaleWithinLimits(float scale);
    void EndLessonGesture();
    void FinishZoom();

    std::shared_ptr<GameState> _gameState;
    Ref<Node> _zoomCatTutorial;
    Ref<SpriteRenderer> _picture;
    Subscriptions _subscriptions;

private:
    void OnFrame(float deltaTime);

    bool _hasGrownInLesson = false;
    bool _hasReportedLesson = false;
};

/// How far a picture must be zoomed in for the onboarding to count it as close up.
struct TutorialZoomCollectThreshold {
    static float GetRequiredBackgroundScale();
    static bool IsBackgroundZoomedEnoughForTutorialCollect(const Ref<Node>& picture);
};

} // namespace lanternook
