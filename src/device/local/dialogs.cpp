#include "device/local/dialogs.h"

#include "device/local/answers.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"

namespace lanternook {
namespace {

struct DialogState {
    std::optional<DialogKind> current;
};

Routine RunDialog(DialogRequest request, Delegate<void(bool)> onAnswer) {
    co_await Until([] { return !Dialogs::Current(); });
    Global<DialogState>().current = request.kind;
    co_await Seconds{ScriptedAnswerSeconds, Clock::Real};
    Global<DialogState>().current.reset();
    onAnswer(request.scriptedAnswer.value_or(false));
}

} // namespace

void Dialogs::Open(const DialogRequest& request, const Delegate<void(bool)>& onAnswer) {
    RunDialog(request, onAnswer.Pinned()).Start();
}

std::optional<DialogKind> Dialogs::Current() {
    return Global<DialogState>().current;
}

} // namespace lanternook
