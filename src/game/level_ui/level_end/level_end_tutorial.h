#pragma once

#include "game/level_ui/widgets/tutorial_balloon.h"

#include "engine/scene/component.h"

namespace lanternook {

class Button;
class Image;
class Text;

/// Introduces a feature at the level's end: it darkens the panel around the feature's button and speaks from a balloon
/// below it. That button stays live; a tap anywhere else closes the balloon.
class LevelEndTutorial final : public Component {
public:
    void Open(Node& button, std::string textKey, const Action& onOpened = nullptr);
    /// Does nothing unless it is open.
    void Close();

    void Describe(Fields& fields) override;

private:
    void PlaceBalloon();

    Ref<Image> _fadePanelImage;
    TutorialBalloon _balloon;
    Ref<Text> _text;
    Ref<Node> _tail;
    Ref<Button> _tapToContinueButton;

    Ref<Node> _liftedButton;
    TweenHandle _opening;
    TweenHandle _closing;
};

} // namespace lanternook
