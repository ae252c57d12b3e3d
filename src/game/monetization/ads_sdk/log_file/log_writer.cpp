/*
 * Moves queued lines to the log file on a thread of its own, pausing between rounds and checking
 * now and then whether to roll. The file is used from that thread alone once it runs.
 */
#include "game/monetization/ads_sdk/log_file/log_writer.h"

#include <condition_variable>
#include <mutex>

namespace lanternook {
namespace {

void SleepUnlessStopped(std::chrono::milliseconds pause, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The condition never holds, so only the timeout or a stop request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, pause, [] { return false; });
}

} // namespace

// The thread uses the other members at once, so `_thread` must be declared after them.
LogWriter::LogWriter(LineQueue& lines, LogFile file, std::function<DateTime()> today, LogWriterPace pace)
    : _lines(lines), _file(std::move(file)), _today(std::move(today)), _pace(pace),
      _thread(std::bind_front(&LogWriter::ProcessLogMessages, this)) {}

void LogWriter::ProcessLogMessages(const std::stop_token& stop) {
    for (std::int64_t cycle = 1; !stop.stop_requested(); ++cycle) {
        _file.WriteAll(_lines);
        if (cycle % _pace.cyclesPerRollCheck == 0)
            _file.RollIfNeeded(_today());
        SleepUnlessStopped(_pace.pause, stop);
    }
    // Writes the lines that came in during the last pause before the thread ends.
    _file.WriteAll(_lines);
}

} // namespace lanternook
