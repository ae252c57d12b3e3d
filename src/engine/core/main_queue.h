#pragma once

#include "engine/core/delegate.h"

#include <functional>

namespace lanternook {

/// How replies and the results of other threads get back to the game.
class MainQueue {
public:
    /// Runs `action` at the next drain, keeping its object alive until then. Main thread only.
    static void Post(const Action& action);
    /// The same for any thread. The function must own what it captures.
    static void PostFromAnyThread(std::function<void()> function);

    static bool IsMainThread();

    /// The engine calls this once a frame, also while the game is frozen: it delivers the results of background work
    /// and requests, and then what has been posted. What is posted meanwhile waits for the next frame.
    static void Drain();
};

} // namespace lanternook
