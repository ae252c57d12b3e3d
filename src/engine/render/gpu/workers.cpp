/*
 * Runs queued jobs on a fixed set of threads that share one queue, each taking the oldest job and
 * running it with the mutex released.
 */
#include "engine/render/gpu/workers.h"

namespace lanternook {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Add(std::packaged_task<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _hasJobs.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop the wait still returns true while jobs remain, hence the second test.
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        job = {};
        lock.lock();
    }
}

} // namespace lanternook
