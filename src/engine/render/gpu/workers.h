#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace lanternook {

/// A few threads that take jobs in the order they came. Jobs not yet begun when it goes are dropped.
class Workers {
public:
    explicit Workers(int count);

    template <class Job>
    auto Start(Job job) {
        std::packaged_task<decltype(job())()> task(std::move(job));
        auto result = task.get_future();
        Add(std::packaged_task<void()>(std::move(task)));
        return result;
    }

private:
    void Add(std::packaged_task<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasJobs;
    std::deque<std::packaged_task<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

} // namespace lanternook
