#pragma once

#include "game/monetization/ads_sdk/log_file/log_file.h"

#include <chrono>
#include <thread>

namespace lanternook {

/// How often the writer wakes, and how many of those times go by between looks at the date and the file's size.
struct LogWriterPace {
    std::chrono::milliseconds pause{100};
    int cyclesPerRollCheck = 300;
};

/// The thread that moves lines from the queue to the file, which is then its alone. Destroying the writer waits until
/// all that was queued is written.
class LogWriter {
public:
    /// `today` is called on the writer's thread.
    LogWriter(LineQueue& lines, LogFile file, std::function<DateTime()> today, LogWriterPace pace = {});

private:
    void ProcessLogMessages(const std::stop_token& stop);

    LineQueue& _lines;
    LogFile _file;
    std::function<DateTime()> _today;
    LogWriterPace _pace;
    /// Last, so that it starts after the others and ends before them.
    std::jthread _thread;
};

} // namespace lanternook
