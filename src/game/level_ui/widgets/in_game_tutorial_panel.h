#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/level_ui/widgets/tutorial_balloon.h"

namespace lanternook {

class Canvas;

/// Where on the screen the thing to point at is. The balloon lies below an upper one and above a lower one.
enum class TutorialPopupDirection { UpperLeft, UpperRight, LowerLeft, LowerRight };

/// One part of the HUD, and what there is to say about it.
struct InGameTutorial {
    Ref<Node> target;
    /// Lifted above the dimmed screen for as long as the panel shows.
    Ref<Canvas> targetCanvas;
    TutorialPopupDirection direction = TutorialPopupDirection::UpperLeft;
    std::string text;
    bool isTapToContinueTextActive = true;
};

/// Dims the screen and points a speech balloon at one part of the HUD.
class InGameTutorialPanel final : public Component {
public:
    /// In place of any that is open. Its button takes a tap only once there has been a moment to read.
    void Open(const InGameTutorial& tutorial);
    void Close(const Action& onClosed);
    /// Removes it at once; a closing that was under way does not complete.
    void Dismiss();

    void Describe(Fields& fields) override;

    Ref<ZorlaButton> tapToContinueButton;

private:
    void PointAt(const Rect& target, TutorialPopupDirection direction);
    void PutAway();
    TutorialBalloon Balloon() const;

    Ref<Image> _tutorialPanelBackground;
    Ref<CanvasGroup> _tutorialBalloon;
    Ref<Image> _tutorialBalloonUpArrow;
    Ref<Image> _tutorialBalloonDownArrow;
    Ref<ZorlaTMPText> _tutorialText;
    Ref<ZorlaTMPText> _tapToContinueText;

    Ref<Image> _arrow;
    Ref<Canvas> _liftedCanvas;
    int _orderToRestore = 0;
    TweenHandle _motion;
};

} // namespace lanternook
