#pragma once

#include "engine/core/delegate.h"

namespace lanternook {

/// How long a scripted answer takes in place of a player's, in real seconds.
inline constexpr float ScriptedAnswerSeconds = 1;

/// Runs `answer` in the next frame, whatever the time scale, and keeps its object alive until then.
void AnswerLater(const Action& answer);

template <class... Parameters, class... Values>
requires(sizeof...(Values) > 0) void AnswerLater(const Delegate<void(Parameters...)>& callback, Values... values) {
    AnswerLater(Unbound([callback = callback.Pinned(), values...] { callback(values...); }));
}

/// Stays true through a chain of requests in which each is made by the answer to the one before.
bool IsAnswerPending();

} // namespace lanternook
