#pragma once

#include "engine/core/console.h"
#include "engine/core/date_time.h"
#include "engine/core/line_queue.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace lanternook {

/// Hears what the log has to say about its own files, on whichever thread is using them.
using LogFileReporter = std::function<void(Console::Severity, const std::string&)>;

/// Deletes the files whose name has a date more than a week before `today`, and no others. Never throws.
void DeleteOldLogFiles(const std::filesystem::path& folder, DateTime today, const LogFileReporter& report);

/// The file that the log is being written to: "Log_2025-12-18_1.log", then "_2" once that is full, and "_1" again on
/// the next day. Trouble is reported once and costs lines, never more. For one thread at a time.
class LogFile {
public:
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

    /// Carries on in the day's last file, unless that is full.
    LogFile(std::filesystem::path folder, DateTime today, LogFileReporter report);

    /// Empties the queue, into the file if one is open.
    void WriteAll(LineQueue& lines);
    /// Moves on to the next file when the day has changed or this one is full.
    void RollIfNeeded(DateTime today);

private:
    void BeginDay(DateTime today);
    std::filesystem::path Path() const;
    std::uintmax_t Size() const;
    void Open();

    std::filesystem::path _folder;
    LogFileReporter _report;
    DateTime _date;
    std::int64_t _number = 1;
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> _stream;
    bool _isFailing = false;
};

} // namespace lanternook
