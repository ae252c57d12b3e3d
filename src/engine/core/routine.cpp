/*
 * Runs coroutines over several frames. `Start` puts a routine's state on a shared list and runs
 * its first step; `ResumeAll` walks that list, resumes what is due and lets go of what has ended.
 * Each `co_await` passes through an `await_transform`, which either lets the coroutine run on or
 * records in the state what it waits for. An awaited routine hangs from the state of the outer
 * one, which drives it.
 */
#include "engine/core/routine.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace lanternook {

struct detail::RoutineState {
    ~RoutineState() { coroutine.destroy(); }

    // Without an owner the pin is empty and the last test never applies. With one, the pin keeps
    // the memory, while `owner` reads as empty as soon as the object expires.
    bool HasEnded() const { return isStopped || coroutine.done() || (ownerPin && !owner); }

    /// Resumes the innermost routine that is being waited for, and each outer one as the inner ends.
    void ResumeIfDue() {
        if (HasEnded())
            return;
        if (inner) {
            inner->ResumeIfDue();
            // The inner routine's step may have stopped this one, so both are looked at again.
            if (!inner->HasEnded() || HasEnded())
                return;
            inner.reset();
        } else if (waitingSince == Time::Frame() || (isDue && !isDue())) {
            return;
        }
        Resume();
    }

    void Resume() {
        // Cleared before resuming, because the coroutine sets its next condition while it runs.
        isDue = nullptr;
        coroutine.resume();
        waitingSince = Time::Frame();
    }

    std::coroutine_handle<> coroutine;
    Ref<Object> owner;
    std::shared_ptr<Object> ownerPin;
    std::shared_ptr<RoutineState> inner;
    std::function<bool()> isDue;
    std::int64_t waitingSince = 0;
    bool isStopped = false;
};

namespace {

struct RunningRoutines {
    std::vector<std::shared_ptr<detail::RoutineState>> list;
};

template <class Wait>
Routine WaitThenRun(Wait wait, Action action) {
    // This coroutine has no owner; the wait and the action live in its own frame.
    co_await wait;
    action();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock())
        state->isStopped = true;
}

RoutineHandle Routine::Start() && {
    RoutineHandle handle;
    handle._state = _state;
    Global<RunningRoutines>().list.push_back(_state);
    if (!_state->HasEnded())
        _state->Resume();
    return handle;
}

void Routine::ResumeAll() {
    auto& running = Global<RunningRoutines>().list;
    // Walks a copy, since a resumed routine may start another and so grow the list.
    for (const auto& routine : std::vector(running)) {
        try {
            routine->ResumeIfDue();
        } catch (...) {
            // Errors in a coroutine's body end in `unhandled_exception`; one thrown by an `Until`
            // condition checked between steps arrives here.
            routine->isStopped = true;
            ReportUncaughtError();
        }
    }
    // Letting go of a routine may destroy its owner, whose destructor may start another.
    const auto all = std::exchange(running, {});
    for (const auto& routine : all)
        if (!routine->HasEnded())
            running.push_back(routine);
}

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<detail::RoutineState>();
    state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    state->owner = _owner;
    state->ownerPin = _owner.Lock();
    // A plain pointer, because the state owns the coroutine and with it this promise; a shared one
    // would keep both alive forever.
    _state = state.get();
    return Routine(std::move(state));
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame) {
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds seconds) {
    // Sixty frames of a sixtieth are a second, whichever way their sum was rounded.
    constexpr double Slack = 1e-5;
    const double end = Time::Elapsed(seconds.clock) + seconds.count - Slack;
    _state->isDue = [end, clock = seconds.clock] { return Time::Elapsed(clock) >= end; };
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(const Until& until) {
    if (!_state->isStopped && until.isMet())
        return {.isOver = true};
    _state->isDue = until.isMet;
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(const Routine& inner) {
    if (_state->isStopped)
        return {};
    // The inner routine's first step runs at once. If that ends it, the outer one goes on without
    // losing a frame, unless it was stopped meanwhile.
    inner._state->Resume();
    if (inner._state->HasEnded())
        return {.isOver = !_state->isStopped};
    _state->inner = inner._state;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    // The coroutine then counts as done, so a routine that waits for it continues.
    ReportUncaughtError();
}

void RunAfter(Seconds wait, const Action& action) {
    WaitThenRun(wait, action.Pinned()).Start();
}

void RunNextFrame(const Action& action) {
    WaitThenRun(NextFrame{}, action.Pinned()).Start();
}

} // namespace lanternook
