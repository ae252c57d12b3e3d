#include "game/level_ui/level_end/level_end_tutorial.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanternook {
namespace {

const ComponentTypes<LevelEndTutorial> Types;

constexpr int LiftedOrder = 10;

} // namespace

void LevelEndTutorial::Open(Node& button, std::string textKey, const Action& onOpened) {
    _liftedButton = button;
    // Shown again before it closed, the button is lifted already, and a second canvas would outlive the closing.
    if (!button.FindComponent<Canvas>()) {
        auto& canvas = button.AddComponent<Canvas>();
        canvas.overrideOrder = true;
        canvas.order = LiftedOrder;
    }
    if (!button.FindComponent<Raycaster>())
        button.AddComponent<Raycaster>();

    _text->SetKey(std::move(textKey));
    _tapToContinueButton->interactable = false;
    _fadePanelImage->SetAlpha(0);
    _balloon.Collapse();
    SetActive(true);

    Sequence timeline(*this);
    timeline.Wait(0.1f)
        .Then(Bind(&LevelEndTutorial::PlaceBalloon))
        .Append(_fadePanelImage->FadeTo(253 / 255.0f, 0.25f))
        .Wait(0.25f);
    _balloon.AppendOpening(timeline)
        .Wait(0.1f)
        .Then(Bind([this] { _tapToContinueButton->interactable = true; }))
        .Then(onOpened);
    _opening = timeline;
}

// Only now, because a button that has just been shown waits a frame for its place in the column.
void LevelEndTutorial::PlaceBalloon() {
    constexpr float LeftMargin = 34;
    constexpr float Drop = 150;
    Node& balloon = _balloon.group->GetNode();
    const Vec2 button = _liftedButton->Position();
    balloon.SetPosition({LeftMargin, button.y});
    balloon.SetLocalY(balloon.LocalPosition().y - Drop);
    _tail->SetPosition({button.x, _tail->Position().y});
}

void LevelEndTutorial::Close() {
    if (!GetNode().IsActive() || _closing.IsActive())
        return;
    _opening.Kill();
    _tapToContinueButton->interactable = false;
    // Down at once, or it would stand above the popup that it may just have opened.
    _liftedButton->GetComponent<Raycaster>().RemoveComponent();
    _liftedButton->GetComponent<Canvas>().RemoveComponent();

    Sequence timeline(*this);
    _balloon.AppendClosing(timeline).Wait(0.15f).Append(_fadePanelImage->FadeTo(0, 0.25f)).Hide(GetNode());
    _closing = timeline;
}

void LevelEndTutorial::Describe(Fields& fields) {
    fields("levelEndTutorialFadePanelImage", _fadePanelImage);
    fields("levelEndTutorialBalloon", _balloon.group);
    fields("levelEndDailyTutorialTapToContinueText", _balloon.tapToContinueText);
    fields("levelEndTutorialText", _text);
    fields("tail", _tail);
    fields("levelEndDailyTutorialTapToContinueButton", _tapToContinueButton);
    fields.Handle("OnLevelEndTutorialTapToContinueClicked", Bind(&LevelEndTutorial::Close));
}

} // namespace lanternook
