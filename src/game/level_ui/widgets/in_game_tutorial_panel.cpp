/*
 * Shows one tutorial balloon at a time over the HUD. Opening first clears the previous one, lifts
 * the target's canvas and remembers its old order, then places the arrow and the balloon in the
 * panel's own coordinates before the motion starts. Opening and closing share one motion handle,
 * so either can cut the other short. Every way out goes through `PutAway`, which hides the panel
 * and gives the canvas its order back.
 */
#include "game/level_ui/widgets/in_game_tutorial_panel.h"

#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "game/level_ui/hud/hud_layout.h"

namespace lanternook {
namespace {

const ComponentTypes<InGameTutorialPanel> Types;

constexpr float ScreenMargin = 20;
constexpr float ArrowCollapsedScale = 0.3583062f;
// How far each arrow's root reaches into the balloon, to cover its outline.
constexpr float UpArrowOverlap = 12;
constexpr float DownArrowOverlap = 20;

} // namespace

void InGameTutorialPanel::Open(const InGameTutorial& tutorial) {
    // Has to come before the order is saved. If the new target is on the canvas that is still
    // lifted, the lifted order would otherwise be saved as the one to restore.
    Dismiss();
    _liftedCanvas = tutorial.targetCanvas;
    _orderToRestore = std::exchange(_liftedCanvas->order, HudOrder::Lifted);

    // The target may sit under another parent, so its world rectangle is converted into this
    // panel's space, where the arrow and balloon are placed.
    PointAt(GetNode().FromWorld().Bounds(tutorial.target->WorldRect()), tutorial.direction);
    _tutorialPanelBackground->SetAlpha(0.95f);
    _tutorialText->SetText(tutorial.text);
    _tapToContinueText->SetText(tutorial.isTapToContinueTextActive ? Localization::Get("tapToContinueKey") : "");
    _arrow->SetAlpha(0);
    _arrow->GetNode().SetScale(ArrowCollapsedScale);
    Balloon().Collapse();
    // Locked until the last step of the motion, 0.6 seconds after the balloon and arrow have
    // opened, so a stray tap cannot skip the text.
    tapToContinueButton->interactable = false;
    SetActive(true);

    _motion = Balloon()
                  .AppendOpening(Sequence(this).Wait(0.1f))
                  .Join(_arrow->FadeTo(1, 0.15f))
                  .Join(_arrow->GetNode().ScaleTo(1, 0.25f).Ease(Ease::OutBack))
                  .Wait(0.6f)
                  .Then(Bind([this] { tapToContinueButton->interactable = true; }));
}

void InGameTutorialPanel::PointAt(const Rect& target, TutorialPopupDirection direction) {
    using enum TutorialPopupDirection;
    const bool isUpper = direction == UpperLeft || direction == UpperRight;
    const bool isLeft = direction == UpperLeft || direction == LowerLeft;

    _tutorialBalloonUpArrow->SetActive(isUpper);
    _tutorialBalloonDownArrow->SetActive(!isUpper);
    _arrow = isUpper ? _tutorialBalloonUpArrow : _tutorialBalloonDownArrow;
    Node& arrow = _arrow->GetNode();
    // For a target from y 300 to 400 and an arrow 50 high, the root is at 250 below an upper
    // target and at 450 above a lower one.
    const float rootY = isUpper ? target.min.y - arrow.Size().y : target.max.y + arrow.Size().y;
    arrow.SetLocalPosition({target.Center().x, rootY});

    Node& balloon = _tutorialBalloon->GetNode();
    const Rect& screen = GetNode().LocalRect();
    const float halfHeight = balloon.Size().y / 2;
    // The x set here is the balloon's left edge, so on the right its full width is taken off as
    // well as the margin.
    balloon.SetLocalX(isLeft ? screen.min.x + ScreenMargin : screen.max.x - ScreenMargin - TutorialBalloon::FullWidth);
    // With the root at 250 and a balloon 200 high, the centre goes to 250 + 12 - 100 = 162, which
    // puts the top edge at 262, just past the arrow's root.
    balloon.SetLocalY(isUpper ? rootY + UpArrowOverlap - halfHeight : rootY - DownArrowOverlap + halfHeight);
}

void InGameTutorialPanel::Close(const Action& onClosed) {
    // An opening that went on would switch the button back on in its last step, after it has been
    // locked below.
    _motion.Kill();
    tapToContinueButton->interactable = false;
    Sequence closing(this);
    // The panel is put away before `onClosed` runs. A callback that opens the next tutorial would
    // otherwise see it hidden again at once.
    _motion = Balloon()
                  .AppendClosing(closing)
                  .Join(_arrow->FadeTo(0, 0.15f))
                  .Join(_arrow->GetNode().ScaleTo(0, 0.25f))
                  .Wait(0.15f)
                  .Then(Bind(&InGameTutorialPanel::PutAway))
                  .Then(onClosed);
}

void InGameTutorialPanel::Dismiss() {
    _motion.Kill();
    PutAway();
}

void InGameTutorialPanel::PutAway() {
    SetActive(false);
    // The exchange empties the reference, so a repeated call restores nothing and cannot overwrite
    // an order set since. It is also empty before the first opening.
    if (const Ref<Canvas> canvas = std::exchange(_liftedCanvas, nullptr))
        canvas->order = _orderToRestore;
}

TutorialBalloon InGameTutorialPanel::Balloon() const {
    return {.group = _tutorialBalloon, .tapToContinueText = _tapToContinueText};
}

void InGameTutorialPanel::Describe(Fields& fields) {
    fields("tapToContinueButton", tapToContinueButton);
    fields("tutorialPanelBackground", _tutorialPanelBackground);
    fields("tutorialBalloon", _tutorialBalloon);
    fields("tutorialBalloonUpArrow", _tutorialBalloonUpArrow);
    fields("tutorialBalloonDownArrow", _tutorialBalloonDownArrow);
    fields("tutorialText", _tutorialText);
    fields("tapToContinueText", _tapToContinueText);
}

} // namespace lanternook
