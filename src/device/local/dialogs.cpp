/*
 * Runs each request as a routine of its own: wait for the screen, create the view, poll it for an
 * answer, take it down and call back. `DialogState` is what these routines share to keep out of
 * each other's way, and the modal input flag changes together with it.
 */
#include "device/local/dialogs.h"

#include "device/local/answers.h"
#include "device/local/dialog_views.h"
#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"

namespace lanternook {
namespace {

struct DialogState {
    std::optional<DialogKind> current;
};

void SetCurrent(std::optional<DialogKind> kind) {
    Global<DialogState>().current = kind;
    Input::SetModal(kind.has_value());
}

DialogView& CreateView(const DialogRequest& request) {
    auto& view = Prefab::Named(Format("device/{}", EnumName(request.kind))).Instantiate<DialogView>(nullptr);
    view.GetNode().KeepAcrossScenes();
    // With a scripted answer the buttons are dead, so no tap can get in ahead of it.
    view.GetNode().GetComponent<CanvasGroup>().interactable = !request.scriptedAnswer.has_value();
    view.ShowSubject(request.subjectKey, request.detail);
    return view;
}

Routine RunDialog(DialogRequest request, Delegate<void(bool)> onAnswer) {
    // Nothing is awaited between this check and `SetCurrent`, so two waiting requests cannot both
    // take the screen.
    co_await Until([] { return !Dialogs::Current(); });
    const Ref<DialogView> view = CreateView(request);
    SetCurrent(request.kind);

    if (request.scriptedAnswer) {
        co_await Seconds{ScriptedAnswerSeconds, Clock::Real};
        view->answer = request.scriptedAnswer;
    }
    while (!view->answer.has_value())
        co_await NextFrame{};

    view->GetNode().Destroy();
    // The screen is given up before the callback runs, so a dialog opened from there need not wait
    // for this one.
    SetCurrent(std::nullopt);
    onAnswer(view->answer.value());
}

} // namespace

void Dialogs::Open(const DialogRequest& request, const Delegate<void(bool)>& onAnswer) {
    RunDialog(request, onAnswer.Pinned()).Start();
}

std::optional<DialogKind> Dialogs::Current() {
    return Global<DialogState>().current;
}

} // namespace lanternook
