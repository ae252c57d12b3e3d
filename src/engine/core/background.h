#pragma once

#include "engine/core/delegate.h"

#include <future>
#include <optional>

namespace lanternook {

/// Work that is too slow for a frame. It runs on another thread, so it must own what it captures and touch nothing of
/// the game; its result comes back on the main thread, at a later `MainQueue::Drain`.
class Background {
public:
    /// An error in `work` is reported as uncaught, and `done` is then not called.
    template <class Work, class Result = std::invoke_result_t<Work&>>
    static void Run(Work work, const std::type_identity_t<Delegate<void(Result)>>& done) {
        const auto result = std::make_shared<std::optional<Result>>();
        Await(std::async(std::launch::async, [result, work = std::move(work)]() mutable { result->emplace(work()); }),
              Unbound([result, done = done.Pinned()] { done(std::move(**result)); }));
    }

    /// For work that has a thread already.
    static void Await(std::future<void> work, const Action& done);

    /// In lockstep a frame waits for all work that began before it, and delivers the results in the order of asking, so
    /// that a driven game runs the same every time.
    static void SetLockstep(bool isOn);

private:
    friend class MainQueue;

    static void DeliverResults();
};

} // namespace lanternook
