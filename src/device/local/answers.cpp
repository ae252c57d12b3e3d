/*
 * Puts answers off to the next frame and counts those still owed.
 */
#include "device/local/answers.h"

#include "engine/core/global.h"
#include "engine/core/routine.h"

namespace lanternook {
namespace {

struct PendingAnswers {
    int count = 0;
};

} // namespace

void AnswerLater(const Action& answer) {
    ++Global<PendingAnswers>().count;
    RunNextFrame(Unbound([answer = answer.Pinned()] {
        // Counted off first, so that an answer that throws does not stay pending for good.
        --Global<PendingAnswers>().count;
        answer();
    }));
}

bool IsAnswerPending() {
    return Global<PendingAnswers>().count > 0;
}

} // namespace lanternook
