/*
 * Hands out indices from one shared atomic counter, so a thread that finishes early simply takes
 * more.
 */
#include "bake/common/parallel.h"

#include <atomic>
#include <future>
#include <vector>

namespace bake {

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        } catch (...) {
            // Moving the counter to the end leaves the other workers nothing to take.
            next = count;
            throw;
        }
    };

    std::vector<std::future<void>> workers(std::min<std::size_t>(count, std::max(threads, 1)));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, takeWork);
    }
    // get() rethrows a worker's error; the remaining futures then wait as they are destroyed.
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace bake
