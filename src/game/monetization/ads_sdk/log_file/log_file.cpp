/*
 * Keeps the log in numbered files per day, moves on when a file is full or the day changes, and
 * deletes files that are too old. The names on disk are the only record of the numbering:
 * `BeginDay` reads the highest number back from them, and `Path` builds the current name from the
 * date and number. `Open` relies on both being set first. While no file is open, queued lines are
 * thrown away.
 */
#include "game/monetization/ads_sdk/log_file/log_file.h"

#include "engine/core/strings.h"
#include "files/plain_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view NamePrefix = "Log_";
constexpr std::string_view DatePattern = "yyyy-MM-dd";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int DaysKept = 7;

// Call it straight after the failure, before another call can change `errno`.
std::string LastError() {
    return std::generic_category().message(errno);
}

std::string FileNameWithoutNumber(DateTime date) {
    return Format("{}{}", NamePrefix, date.ToString(DatePattern));
}

/// The digits after the last underscore, or 0.
int ExtractFileNumber(std::string_view name) {
    name.remove_prefix(name.rfind('_') + 1);
    // "Log_2025-12-18_12.log" is cut to "12.log" and gives 12. A name without any underscore is
    // kept whole, because `npos + 1` is 0.
    return ParseInt(name.substr(0, name.find_first_not_of(Digits))).value_or(0);
}

/// The date of a name that has "Log_", a date, an underscore and a digit anywhere in it.
std::optional<DateTime> ExtractDateFromFileName(std::string_view name) {
    const std::size_t start = name.find(NamePrefix);
    if (start == std::string_view::npos)
        return std::nullopt;
    name.remove_prefix(start + NamePrefix.size());
    const std::size_t end = DatePattern.size();
    const bool hasNumber = name.size() > end + 1 && name[end] == '_' && Contains(Digits, name.substr(end + 1, 1));
    // If no date and number follow this prefix, the search goes on behind it:
    // "Log_x_Log_2025-12-18_1.log" fails at the first "Log_" and gives its date at the second. The
    // name gets shorter each time, so this ends.
    return hasNumber ? DateTime::Parse(name.substr(0, end), DatePattern) : ExtractDateFromFileName(name);
}

// The list is complete before the caller deletes anything, so the folder does not change while it
// is being read. A missing folder gives an empty list; other trouble may throw, and the callers
// catch it.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    return files;
}

void DeleteFile(const fs::path& path, const LogFileReporter& report) {
    std::error_code error;
    // A file that is already gone gives false without an error, and nothing is reported.
    if (fs::remove(path, error))
        report(Console::Severity::Info, "File deleted successfully: " + path.string());
    else if (error)
        report(Console::Severity::Error, Format("Error deleting file {}: {}", path.string(), error.message()));
}

} // namespace

void DeleteOldLogFiles(const fs::path& folder, DateTime today, const LogFileReporter& report) {
    try {
        int count = 0;
        for (const fs::path& path : FilesIn(folder)) {
            const std::optional<DateTime> date = ExtractDateFromFileName(path.filename().string());
            // The limit itself is kept: on 2025-12-18 a file from 2025-12-11 stays and one from
            // 2025-12-10 goes.
            if (!date || *date >= today.AddDays(-DaysKept))
                continue;
            report(Console::Severity::Info, "Deleting old log file: " + path.string());
            DeleteFile(path, report);
            ++count;
        }
        if (count > 0)
            report(Console::Severity::Info, Format("Deleted {} old log file(s).", count));
    } catch (const fs::filesystem_error& error) {
        report(Console::Severity::Error, Format("Failed to clean up old log files: {}", error.what()));
    }
}

LogFile::LogFile(fs::path folder, DateTime today, LogFileReporter report)
    : _folder(std::move(folder)), _report(std::move(report)) {
    // Has to come first, as `Size` looks at the path made from the date and number set here. If
    // file 2 is the last and is full, file 3 is opened.
    BeginDay(today);
    if (Size() >= MaxFileSize)
        ++_number;
    Open();
}

void LogFile::WriteAll(LineQueue& lines) {
    if (!_stream) {
        // Emptied all the same, or the queue would keep growing with nobody to write it.
        lines.Clear();
        return;
    }
    while (const std::optional<std::string> line = lines.Pop()) {
        std::fwrite(line->data(), 1, line->size(), _stream.get());
        std::fputc('\n', _stream.get());
    }
    // The flush brings out errors that buffering would hide, and `ferror` catches those of the
    // writes before it.
    const bool hasFailed = std::fflush(_stream.get()) != 0 || std::ferror(_stream.get());
    if (hasFailed && !_isFailing)
        _report(Console::Severity::Error, "Error writing to log file: " + LastError());
    // Only the first of a run of failures is reported: fail, fail, success, fail gives two
    // reports.
    _isFailing = hasFailed;
    // A full disk may have room again by the next time.
    std::clearerr(_stream.get());
}

void LogFile::RollIfNeeded(DateTime today) {
    // Without an open file nothing is rolled, so a file that could not be opened is not tried
    // again here.
    if (!_stream || (today == _date && Size() < MaxFileSize))
        return;
    _stream.reset();
    if (today == _date)
        ++_number;
    else
        BeginDay(today);
    Open();
}

void LogFile::BeginDay(DateTime today) {
    _date = today;
    // The lowest number, kept when the day has no file yet or the folder cannot be read.
    _number = 1;
    try {
        for (const fs::path& path : FilesIn(_folder))
            if (const std::string name = path.filename().string(); name.starts_with(FileNameWithoutNumber(today)))
                _number = std::max<std::int64_t>(_number, ExtractFileNumber(name));
    } catch (const fs::filesystem_error&) {
        // If the folder cannot be used at all, opening the file will say so.
    }
}

fs::path LogFile::Path() const {
    return _folder / Format("{}_{}.log", FileNameWithoutNumber(_date), _number);
}

std::uintmax_t LogFile::Size() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(Path(), error);
    // A file that does not exist yet counts as empty.
    return error ? 0 : size;
}

void LogFile::Open() {
    std::error_code ignored;
    // A failure here needs no report of its own, since opening the file then fails and gives one.
    fs::create_directories(_folder, ignored);
    try {
        // Anything but a plain file in its place, a pipe above all, is no log file.
        const int file = OpenPlainFile(Path(), O_WRONLY | O_APPEND | O_CREAT);
        _stream.reset(fdopen(file, "a"));
        if (!_stream) {
            // Read before `close`, which may change `errno`. `fdopen` takes over the descriptor
            // only when it succeeds, so here it still has to be closed.
            const std::string reason = LastError();
            close(file);
            throw UnusableFile(reason);
        }
    } catch (const UnusableFile& error) {
        _report(Console::Severity::Error,
                Format("HalvoLog: Failed to open log file at {}: {}", Path().string(), error.what()));
        return;
    }
    // Only an empty file gets the mark; one that is carried on already has its beginning.
    if (Size() == 0)
        std::fwrite(ByteOrderMark.data(), 1, ByteOrderMark.size(), _stream.get());
}

} // namespace lanternook
