#include "device/local/files.h"

#include "engine/core/wall_clock.h"
#include "engine/storage/player_folder.h"
#include "files/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace lanternook {

namespace fs = std::filesystem;

namespace {

/// Far beyond what a service remembers.
constexpr std::uintmax_t LargestDeviceFile = 16 << 20;

} // namespace

fs::path DeviceFilePath(const fs::path& name) {
    return PlayerFolder::Path() / "device" / name;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    try {
        return ReadPlainFile(path, LargestDeviceFile);
    } catch (const UnusableFile&) {
        return std::nullopt;
    }
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Whatever lies where the draft goes is a draft left behind, or something that would stand in for one: a pipe that
    // waits, or a link that would be put in the file's place.
    const fs::path draft = path.string() + ".new";
    fs::remove(draft, error);
    bool isWritten = false;
    try {
        const int file = OpenPlainFile(draft, O_WRONLY | O_CREAT | O_EXCL);
        isWritten = file >= 0 && WriteAll(file, bytes);
        isWritten = file >= 0 && close(file) == 0 && isWritten;
    } catch (const UnusableFile&) {
    }
    if (isWritten)
        fs::rename(draft, path, error);
    if (isWritten && !error)
        return true;
    Console::Warning(Format("{} cannot be written", path.string()));
    return false;
}

void AppendReport(std::string_view file, const DeviceCall& report) {
    const Json record = Json::Map{
        {"at", WallClock::Now().ToString()}, {"kind", report.kind}, {"name", report.name}, {"params", report.params}};
    const std::string line = record.ToText() + '\n';
    const fs::path path = DeviceFilePath(Format("{}.jsonl", file));

    // A report that cannot be written is lost in silence, like one that cannot be sent.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        fs::create_directories(path.parent_path(), error);
    else if (size + line.size() > LargestReportFile)
        fs::rename(path, DeviceFilePath(Format("{}.old.jsonl", file)), error);
    try {
        const int opened = OpenPlainFile(path, O_WRONLY | O_APPEND | O_CREAT);
        WriteAll(opened, line);
        close(opened);
    } catch (const UnusableFile&) {
    }
}

void SendReport(std::string_view file, DeviceCall report) {
    AppendReport(file, report);
    CallLog::Add(std::move(report));
}

} // namespace lanternook
