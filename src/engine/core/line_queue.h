#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lanternook {

/// Hands texts from any number of threads to one, without a lock and without a bound. Each thread's texts keep their
/// order.
class LineQueue {
public:
    LineQueue();
    ~LineQueue();

    void Push(std::string line);
    /// Nothing when the queue is empty.
    std::optional<std::string> Pop();
    void Clear();

private:
    struct Lines;

    std::unique_ptr<Lines> _lines;
};

} // namespace lanternook
