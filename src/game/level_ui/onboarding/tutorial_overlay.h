#pragma once

#include "engine/scene/node.h"

namespace lanternook {

class Canvas;
class GoalScrollView;
class HintButton;
class Image;

/// What one lesson shows: a looping gesture at its marker, and a line of text. It takes no touches.
class TutorialOverlay final : public Component {
public:
    /// Puts the marker on a screen point, and the caption beside it on the side that has room.
    void PointAt(Vec2 point, float markerScale = 1);

    void Describe(Fields& fields) override;

    Ref<Node> marker;

private:
    Ref<Node> _caption;
    /// How far the marker reaches up and down at scale 1.
    float _reach = 0;
};

/// Everything of the game scene that the onboarding works on.
class TutorialMonoProperties final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shared by all overlays.
    Ref<Image> tutorialFadePanel;
    Ref<TutorialOverlay> findCatTutorial;
    Ref<TutorialOverlay> zoomCatTutorial;
    Ref<TutorialOverlay> hintTutorial;
    Ref<TutorialOverlay> swipeTutorial;
    Ref<TutorialOverlay> objectiveScrollTutorial;

    Ref<HintButton> hintButton;
    Ref<Canvas> goalScrollCanvas;
    Ref<GoalScrollView> goalScrollView;
};

} // namespace lanternook
