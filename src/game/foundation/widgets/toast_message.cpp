/*
 * Shows short messages on pooled toasts and tells callers when each has played out.
 * ShowToastMessage takes a toast from the pool, places it, gives it Finish as its completion
 * action, records it in _showing and starts it. Finish then drops the record, returns the toast
 * and runs the callers' actions. The records also decide whether a repeated message joins a toast
 * that is already up.
 */
#include "game/foundation/widgets/toast_message.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/runtime/resources_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<ToastMessage> Types;

class ToastMessageAnimation final : public IAnimation {
public:
    explicit ToastMessageAnimation(ToastMessage& toast) : _toast(toast), _plate(toast.toastPlate) {}

    // A pooled toast still has the state of its last run, which ended hidden, moved and at alpha
    // 0, so all of that is set back here.
    void Prepare() override {
        _sequence.Kill();
        Node& node = _plate->GetNode();
        node.Hide();
        node.SetScale(1);
        // The plate appears 250 units from the start in its direction and drifts 350 more: going
        // up from y 100, it pops at 350 and ends at 700.
        node.SetLocalPosition(_toast->startPosition + Vec2{0, 250 * Sign()});
        _plate->SetAlpha(1);
    }

    void Animate() override {
        Node& node = _plate->GetNode();
        node.Show();
        // The end of the drift is worked out from the position at this moment, so Prepare must
        // have placed the plate before.
        _sequence = Sequence(node)
                        .Append(node.PunchScale(0.1f, 0.35f, {.vibrato = 10}))
                        .Wait(0.4f)
                        .Append(_plate->FadeTo(0, 0.5f))
                        .Join(node.LocalMoveYTo(node.LocalPosition().y + 350 * Sign(), 0.5f))
                        .Hide(node)
                        .Then(_onComplete);
    }

private:
    float Sign() const { return _toast->toastMessageTargetDirection == ToastMessageTargetDirection::UP ? 1 : -1; }

    Ref<ToastMessage> _toast;
    Ref<CanvasGroup> _plate;
    TweenHandle _sequence;
};

} // namespace

void ToastMessage::Initialize(Action onComplete, Vec2 start, ToastMessageTargetDirection direction) {
    _onCompleteAction = std::move(onComplete);
    startPosition = start;
    toastMessageTargetDirection = direction;
    // One animation serves the toast for life. It reads the start position and direction from the
    // toast on each run, so new values need no new animation.
    if (!_animation)
        _animation = New<ToastMessageAnimation>(*this);
}

void ToastMessage::Animate(std::string message) {
    toastMessageTMPText->SetText(std::move(message));
    _animation->Play(_onCompleteAction);
}

void ToastMessage::Describe(Fields& fields) {
    fields("toastPlate", toastPlate);
    fields("toastMessageTMPText", toastMessageTMPText);
}

ToastMessageController::ToastMessageController() {
    _toastMessagePool.Initialize(ResourcesManager::GetPrefab("ToastMessage"), {});
}

void ToastMessageController::ShowToastMessage(const Ref<Node>& parent, std::string message, const Ref<Node>& target,
                                              ToastMessageTargetDirection direction, Action onShown) {
    // Those that went with their scene were never shown whole.
    std::erase_if(_showing, [](const Showing& showing) { return !showing.toast; });
    // One that shows under a screen that is hidden now stands for nothing.
    const auto same = std::ranges::find_if(_showing, [&](const Showing& showing) {
        return showing.message == message && showing.toast->GetNode().IsActiveInHierarchy();
    });
    // The running toast is not restarted; the new caller's action just waits for its end with the
    // others.
    if (same != _showing.end()) {
        if (onShown)
            same->onShown.push_back(std::move(onShown));
        return;
    }

    // The pool outlives the scene, and its toasts do not.
    Ref<ToastMessage> toast;
    while (!toast)
        toast = _toastMessagePool.GetObject();

    // Centred on its parent, so that the start position means the same to both.
    Node& node = toast->GetNode();
    node.SetParent(parent);
    node.SetAsLastSibling();
    node.SetLocalPosition({});
    node.SetScale(1);

    // Without a target, a screen 1920 high gives a start of y 360.
    const Vec2 start = target ? target->LocalPosition() : Vec2{0, Screen::Height() / 2 - 600};
    toast->Initialize(Bind(&ToastMessageController::Finish, toast), start, direction);
    // The message is copied here because Animate takes the original below.
    _showing.push_back({toast, message, {}});
    if (onShown)
        _showing.back().onShown.push_back(std::move(onShown));
    toast->Animate(std::move(message));
}

void ToastMessageController::Finish(const Ref<ToastMessage>& toast) {
    // The actions are moved out and run last, since one of them may show another toast and so
    // change _showing. By then the same text gets a toast of its own again.
    std::vector<Action> onShown;
    if (const auto shown = std::ranges::find(_showing, toast, &Showing::toast); shown != _showing.end()) {
        onShown = std::move(shown->onShown);
        _showing.erase(shown);
    }
    _toastMessagePool.ReturnObject(toast);
    for (const Action& action : onShown)
        action();
}

} // namespace lanternook
