/*
 * Gathers functions from all threads in one locked list, which Drain empties and runs on the main
 * thread.
 */
#include "engine/core/main_queue.h"

#include "engine/core/background.h"
#include "engine/core/console.h"
#include "engine/core/global.h"

#include <mutex>
#include <thread>
#include <vector>

namespace lanternook {
namespace {

const std::thread::id MainThread = std::this_thread::get_id();

/// Not a `Global`, because other threads reach it.
class Mailbox {
public:
    static Mailbox& Shared() {
        static Mailbox mailbox;
        return mailbox;
    }

    void Put(std::function<void()> function) {
        const std::scoped_lock lock(_mutex);
        _functions.push_back(std::move(function));
    }

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(_mutex);
        // Taking the whole list lets the functions run after the lock is released, so they can
        // post again without a deadlock.
        return std::exchange(_functions, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _functions;
};

// Exists for its destructor: ResetGlobals destroys it, which drops whatever is still waiting.
struct EmptiedWithTheGlobals {
    ~EmptiedWithTheGlobals() { Mailbox::Shared().TakeAll(); }
};

} // namespace

void MainQueue::Post(const Action& action) {
    Global<EmptiedWithTheGlobals>();
    Mailbox::Shared().Put(action.Pinned());
}

void MainQueue::PostFromAnyThread(std::function<void()> function) {
    Mailbox::Shared().Put(std::move(function));
}

bool MainQueue::IsMainThread() {
    return std::this_thread::get_id() == MainThread;
}

void MainQueue::Drain() {
    // Made here too, since PostFromAnyThread cannot touch a Global off the main thread.
    Global<EmptiedWithTheGlobals>();
    Background::DeliverResults();
    for (const auto& function : Mailbox::Shared().TakeAll())
        Guard(function);
}

} // namespace lanternook
