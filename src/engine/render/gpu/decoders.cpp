#include "engine/render/gpu/decoders.h"

namespace lanternook {
namespace {
constexpr int ThreadCount = 3;
}

Decoders::Decoders() {
    for (int i = 0; i < ThreadCount; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::future<Levels> Decoders::Start(std::function<Levels()> job) {
    const std::lock_guard lock(_mutex);
    _hasJobs.notify_one();
    return _jobs.emplace_back(std::move(job)).get_future();
}

void Decoders::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Levels()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        job = {};
        lock.lock();
    }
}

} // namespace lanternook
