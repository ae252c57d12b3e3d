/*
 * Gives the dialog prefabs their behaviour. A view pops in when it is created and keeps the first
 * button press in `answer`, which `RunDialog` polls each frame; the view never closes itself. The
 * pop-in and the countdown run on the real clock, because a full-screen ad freezes game time while
 * they are on screen.
 */
#include "device/local/dialog_views.h"

#include "engine/core/global.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanternook {
namespace {

constexpr float PopFromScale = 0.85f;
constexpr float PopSeconds = 0.25f;
constexpr float PressedScale = 0.94f;

struct CardTurn {
    // Not a random draw, so that an ad never shifts the game's own.
    int next = WallClock::Now().Minute();
};

void PopIn(Node& node) {
    node.SetScale(PopFromScale);
    node.ScaleTo(1, PopSeconds).Ease(Ease::OutBack).On(Clock::Real);
}

} // namespace

/// A button that gives under the finger, also while the game is frozen.
class DialogButton : public Button {
    void OnPointerDown() override { GetNode().SetScale(PressedScale); }
    void OnPointerUp() override { GetNode().SetScale(1); }
};

void DialogView::ShowSubject(const std::string& subjectKey, const std::string& detail) {
    if (_subject)
        _subject->SetKey(subjectKey);
    if (_detail)
        _detail->SetText(detail);
}

void DialogView::Describe(Fields& fields) {
    fields("panel", _panel);
    fields.Optional("subject", _subject);
    fields.Optional("detail", _detail);
    fields.Handle("Accept", Bind(&DialogView::Answer, true));
    fields.Handle("Decline", Bind(&DialogView::Answer, false));
}

void DialogView::OnCreate() {
    PopIn(*_panel);
}

void DialogView::Answer(bool isAccepted) {
    // An answer already stored wins over the new one: Accept followed by Decline stays true.
    answer = answer.value_or(isAccepted);
}

void AdCountdown::Describe(Fields& fields) {
    fields("seconds", _seconds);
    fields("ring", _ring);
    fields("count", _count);
    fields("during", _during);
    fields("after", _after);
}

Routine AdCountdown::Count() {
    // With 5 seconds set and 4.2 left, the ring is filled to 0.84 and the text reads 5, so a 0 is
    // never shown. When `_seconds` is 0 the loop is skipped, and the division never meets a zero.
    for (float left = _seconds; left > 0; left -= Time::Delta(Clock::Real)) {
        _ring->SetFill(left / _seconds);
        _count->SetText(Format("{}", std::ceil(left)));
        co_await NextFrame{};
    }
    for (const Ref<Node>& node : _during)
        node->Hide();
    for (const Ref<Node>& node : _after) {
        node->Show();
        PopIn(*node);
    }
}

void HouseCards::OnEnable() {
    const Node& cards = GetNode();
    // The turn is global, so it goes on from one instance to the next. With 3 cards and a start at
    // minute 41, the cards shown are 2, 0, 1. There must be at least one child.
    const int shown = Global<CardTurn>().next++ % cards.ChildCount();
    for (int index = 0; index < cards.ChildCount(); ++index)
        cards.Child(index).SetActive(index == shown);
}

const ComponentTypes<DialogView, DialogButton, AdCountdown, HouseCards> DialogTypes;

} // namespace lanternook
