#pragma once

#include "device/local/call_log.h"
#include "engine/core/console.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"

#include <filesystem>
#include <optional>

namespace lanternook {

/// The local services' own place in the player's folder. It is apart from the preferences, as a phone's services are.
std::filesystem::path DeviceFilePath(const std::filesystem::path& name);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Makes the folder, and never leaves half a file. A failure is a warning.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// What a service remembers between runs. A missing or damaged file reads as an empty record.
template <class Record>
Record LoadDeviceFile(std::string_view name) {
    try {
        return FromJson<Record>(ReadWholeFile(DeviceFilePath(name)).value_or("null"));
    } catch (const JsonError& error) {
        Console::Warning(Format("{} is damaged: {}", DeviceFilePath(name).string(), error.what()));
        return {};
    }
}

void SaveDeviceFile(std::string_view name, const auto& record) {
    ReplaceFile(DeviceFilePath(name), ToJson(record));
}

/// When a report file would outgrow this, it takes the place of its one predecessor and a new one begins.
inline constexpr std::uintmax_t LargestReportFile = 512 * 1024;

/// Adds a dated line to `<file>.jsonl`, which stands for the service's server.
void AppendReport(std::string_view file, const DeviceCall& report);
/// The same, and the call log hears of it.
void SendReport(std::string_view file, DeviceCall report);

} // namespace lanternook
