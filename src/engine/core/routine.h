#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <coroutine>
#include <functional>

namespace lanternook {

/// `co_await NextFrame{}`. Also passes while the time scale is 0.
struct NextFrame {};

/// `co_await Seconds{0.5f}`. Never ends in the frame it began in.
struct Seconds {
    float count = 0;
    Clock clock = Clock::Scaled;
};

/// `co_await Until([this] { ... })`. Looks at once, and then every frame.
struct Until {
    template <class Condition>
    explicit Until(Condition condition) : isMet(std::move(condition)) {}

    std::function<bool()> isMet;
};

namespace detail {
struct RoutineState;
}

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// Harmless when it has ended, and safe from inside the routine, which then gets no further than its next wait.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<detail::RoutineState> _state;
};

/// The return type of a coroutine that runs over several frames. It can wait for the three things above and for another
/// routine. An error ends that routine alone. One that is a member of an `Object` keeps a plain object alive and stops
/// with a scene object. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// Runs the first step now and the rest in the frames to come.
    RoutineHandle Start() &&;

    /// The engine's routine phase: resumes every routine whose wait is over, oldest first.
    static void ResumeAll();

private:
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::RoutineState> _state;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class Self, class... Parameters>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>> promise_type(Self& self, const Parameters&...)
        : _owner(const_cast<std::remove_cvref_t<Self>&>(self)) {}

    struct Wait {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Wait await_transform(NextFrame);
    Wait await_transform(Seconds seconds);
    Wait await_transform(const Until& until);
    Wait await_transform(const Routine& inner);

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

private:
    Ref<Object> _owner;
    detail::RoutineState* _state = nullptr;
};

/// Runs `action` after a wait. It cannot be cancelled, and keeps the action's object alive until then.
void RunAfter(Seconds wait, const Action& action);
void RunNextFrame(const Action& action);

} // namespace lanternook
