/*
 * Wraps moodycamel's concurrent queue behind a pointer, so that users of the header need not
 * include the library.
 */
#include "engine/core/line_queue.h"

#include <concurrentqueue/concurrentqueue.h>

namespace lanternook {

struct LineQueue::Lines : moodycamel::ConcurrentQueue<std::string> {};

LineQueue::LineQueue() : _lines(std::make_unique<Lines>()) {}

// Defined here because deleting Lines needs its complete type.
LineQueue::~LineQueue() = default;

void LineQueue::Push(std::string line) {
    _lines->enqueue(std::move(line));
}

std::optional<std::string> LineQueue::Pop() {
    std::string line;
    if (!_lines->try_dequeue(line))
        return std::nullopt;
    return line;
}

void LineQueue::Clear() {
    while (Pop()) {
    }
}

} // namespace lanternook
