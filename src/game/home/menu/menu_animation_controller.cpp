/*
 * Slides the menu's controls in and out and fades the cover that hides the change to a level. The
 * first opening, or a jump to the closed state before it, records where each node belongs and
 * where it hides; later runs move between these two places. Buttons are off from the start of
 * either movement and come back at the end of an opening. The closed state can be reached by
 * animation or at once, and both ways have to end with the same values.
 */
#include "game/home/menu/menu_animation_controller.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/constants.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/level_flow/level_start_panel.h"

namespace lanternook {

const ComponentTypes<MenuAnimationController> Types;

void MenuAnimationController::OpeningAnimation(const Action& openingAction) {
    DisableButtons();
    // The recording must happen once, while the nodes still stand where the layout put them.
    // Repeating it later would take a moved position for the shown one.
    if (_sliders.empty())
        SetOpeningAnimationInitialState();
    // A closing leaves the background images at alpha 0 and the cover active, so both are undone
    // before anything slides in.
    _backgroundImagesCanvasGroup->SetAlpha(1);
    _fadePanel->SetActive(false);
    _catHolder->Open();

    Sequence opening(GetNode());
    for (const Slider& slider : _sliders)
        opening.Insert(0, slider.node->AnchoredMoveTo(slider.shown, 0.25f).Ease(Ease::OutBack));
    // The sliders arrive at 0.25, and the play button has grown by 0.55. The buttons are enabled
    // before openingAction runs, so that action can still disable them.
    opening.Insert(0.3f, _rewardProgressCanvasGroup->FadeTo(1, 0.15f))
        .Insert(0.3f, _playButton->ScaleTo(1, 0.25f).Ease(Ease::OutBack))
        .Then(Bind(&MenuAnimationController::EnableButtons))
        .Then(openingAction);
}

void MenuAnimationController::ClosingAnimation(const Action& completeAction) {
    DisableButtons();
    // The alpha is cleared before the panel is activated, so a cover left from an earlier closing
    // does not flash up.
    _fadePanel->SetAlpha(0);
    _fadePanel->SetActive(true);

    Sequence closing(GetNode());
    for (const Slider& slider : _sliders)
        closing.Insert(0.15f, slider.node->AnchoredMoveTo(slider.hidden, 0.25f).Ease(Ease::InBack));
    // The controls leave between 0.15 and 0.4, and the cover then closes until 0.65, when
    // completeAction runs. The buttons stay disabled, ready for the next opening.
    closing.Insert(0.15f, _rewardProgressCanvasGroup->FadeTo(0, 0.15f))
        .Insert(0.15f, _playButton->ScaleTo(0, 0.25f).Ease(Ease::InBack))
        .Insert(0.4f, _fadePanel->FadeTo(LevelStartPanel::CoverAlpha, 0.25f))
        .Insert(0.4f, _backgroundImagesCanvasGroup->FadeTo(0, 0.25f))
        .Then(completeAction);
}

// Sets the end values of ClosingAnimation without playing it; a change to one has to be made in
// the other. If the menu has not opened yet, the places are recorded first, as there would be no
// hidden positions to move to.
void MenuAnimationController::SetClosedState() {
    DisableButtons();
    if (_sliders.empty())
        SetOpeningAnimationInitialState();
    for (const Slider& slider : _sliders)
        slider.node->SetAnchoredPosition(slider.hidden);
    _rewardProgressCanvasGroup->SetAlpha(0);
    _playButton->SetScale(0);
    _fadePanel->SetActive(true);
    _fadePanel->SetAlpha(LevelStartPanel::CoverAlpha);
    _backgroundImagesCanvasGroup->SetAlpha(0);
}

void MenuAnimationController::EnableButtons() {
    _controls->interactable = true;
}

void MenuAnimationController::DisableButtons() {
    _controls->interactable = false;
}

void MenuAnimationController::SetOpeningAnimationInitialState() {
    AddSliders(_slideFromLeft, {-Constants::UIBUTTON_ANIM_START_LEFT_OFFSET, 0});
    AddSliders(_slideFromRight, {Constants::UIBUTTON_ANIM_START_RIGHT_OFFSET, 0});
    AddSliders(_slideFromTop, {0, Constants::UIBUTTON_ANIM_START_TOP_OFFSET});
    _rewardProgressCanvasGroup->SetAlpha(0);
    _playButton->SetScale(0);
}

// A node at x 40 with a way out of -500, say, is stored as shown at 40 and hidden at -460, and
// moved there at once so that the first opening has a way to travel. A node listed for two sides
// would have its moved position recorded as the shown one the second time, so each belongs in one
// list.
void MenuAnimationController::AddSliders(const std::vector<Ref<Node>>& nodes, Vec2 wayOut) {
    for (const Ref<Node>& node : nodes) {
        const Vec2 shown = node->AnchoredPosition();
        _sliders.push_back({node, shown, shown + wayOut});
        node->SetAnchoredPosition(shown + wayOut);
    }
}

void MenuAnimationController::Describe(Fields& fields) {
    fields("slideFromLeft", _slideFromLeft);
    fields("slideFromRight", _slideFromRight);
    fields("slideFromTop", _slideFromTop);
    fields("controls", _controls);
    fields("playButton", _playButton);
    fields("catHolder", _catHolder);
    fields("fadePanel", _fadePanel);
    fields("backgroundImages", _backgroundImagesCanvasGroup);
    fields("rewardProgress", _rewardProgressCanvasGroup);
}

} // namespace lanternook
