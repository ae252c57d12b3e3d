#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

namespace lanternook {

class CanvasGroup;
class CatHolderScript;
class Image;

/// Slides the home screen's controls in and out, and keeps its buttons locked while they move. The closing leaves the
/// cat on a bare sky, which is how the level's start panel begins.
class MenuAnimationController final : public Component {
public:
    void OpeningAnimation(const Action& openingAction);
    void ClosingAnimation(const Action& completeAction);
    /// Puts everything where the closing leaves it, at once, so that the next opening slides it all in again.
    void SetClosedState();
    void EnableButtons();
    void DisableButtons();

    void Describe(Fields& fields) override;

private:
    struct Slider {
        Ref<Node> node;
        Vec2 shown;
        Vec2 hidden;
    };

    void SetOpeningAnimationInitialState();
    void AddSliders(const std::vector<Ref<Node>>& nodes, Vec2 wayOut);

    std::vector<Ref<Node>> _slideFromLeft;
    std::vector<Ref<Node>> _slideFromRight;
    std::vector<Ref<Node>> _slideFromTop;
    Ref<CanvasGroup> _controls;
    Ref<Node> _playButton;
    Ref<CatHolderScript> _catHolder;
    Ref<Image> _fadePanel;
    Ref<CanvasGroup> _backgroundImagesCanvasGroup;
    Ref<CanvasGroup> _rewardProgressCanvasGroup;

    /// Empty until the first opening.
    std::vector<Slider> _sliders;
};

} // namespace lanternook
