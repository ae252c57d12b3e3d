#pragma once

#include "engine/render/bitmap.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>

namespace lanternook {

/// A picture and its smaller levels, largest first.
using Levels = std::vector<Bitmap>;

/// The threads that decode pictures. There are several, so that a level's cats do not queue behind its picture.
class Decoders {
public:
    Decoders();

    std::future<Levels> Start(std::function<Levels()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasJobs;
    std::deque<std::packaged_task<Levels()>> _jobs;
    std::vector<std::jthread> _threads;
};

} // namespace lanternook
