#include "game/level_ui/onboarding/tutorial_overlay.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/level_ui/goal_strip/goal_scroll_view.h"
#include "game/level_ui/widgets/hint_button.h"

namespace lanternook {
namespace {

/// Above this part of the screen's height a caption would run into the counters.
constexpr float HighestCaption = 0.82f;

/// Shows its first child to a player with a touch screen, and its second to one with a mouse.
class TouchOrMouse final : public Component {
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        GetNode().Child(0).SetActive(!Input::IsMouseInUse());
        GetNode().Child(1).SetActive(Input::IsMouseInUse());
    }
};

} // namespace

void TutorialOverlay::PointAt(Vec2 point, float markerScale) {
    marker->SetPosition(point);
    marker->SetScale(markerScale);

    const Rect& screen = GetNode().LocalRect();
    const float y = marker->LocalPosition().y;
    const float gap = _reach * markerScale + _caption->Size().y;
    const bool fitsAbove = y + gap <= Lerp(screen.min.y, screen.max.y, HighestCaption);
    _caption->SetLocalY(fitsAbove ? y + gap : y - gap);
}

void TutorialOverlay::Describe(Fields& fields) {
    fields("marker", marker);
    fields("caption", _caption);
    fields("reach", _reach);
}

void TutorialMonoProperties::Describe(Fields& fields) {
    fields("tutorialFadePanel", tutorialFadePanel);
    fields("findCatTutorial", findCatTutorial);
    fields("zoomCatTutorial", zoomCatTutorial);
    fields("hintTutorial", hintTutorial);
    fields("swipeTutorial", swipeTutorial);
    fields("objectiveScrollTutorial", objectiveScrollTutorial);
    fields("hintButton", hintButton);
    fields("goalScrollCanvas", goalScrollCanvas);
    fields("goalScrollView", goalScrollView);
}

const ComponentTypes<TutorialOverlay, TutorialMonoProperties, TouchOrMouse> Types;

} // namespace lanternook
