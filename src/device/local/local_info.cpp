/*
 * Answers questions about the device from the host: uname, sysconf and a few system files. Ids are
 * digests of the machine's identity unless the script supplies one, and DerivedId builds on
 * UniqueId, so a scripted id changes the derived ones too. Vibrations only become call log
 * entries.
 */
#include "device/local/local_info.h"

#include "device/local/files.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/core/enums.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/text/localization.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace lanternook {
namespace {

// Zeroed first, so the names read as empty strings if uname fails.
utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// A file that can't be read and a blank one both give an empty string, which is what the callers
// test or parse.
std::string SystemFile(const char* path) {
    return std::string(Trim(ReadWholeFile(path).value_or("")));
}

/// Too short to give the text away, which matters for the machine's own id.
std::string Digest(std::string_view text) {
    // Each byte is mixed into the state left by the ones before it, so the order of the bytes
    // matters as well as their values.
    std::uint64_t state = 0;
    for (const char byte : text)
        state = Random(state + static_cast<unsigned char>(byte)).Bits();
    Random digits(state);
    // Drawn in a statement of its own because C++ doesn't fix the order in which arguments are
    // evaluated. Two draws inside the call could swap the halves and change every id.
    const std::uint64_t high = digits.Bits();
    return Format("{:016x}{:016x}", high, digits.Bits());
}

} // namespace

std::string LocalInfo::UniqueId() const {
    if (const std::string& scripted = DeviceScript::Get().deviceId; !scripted.empty())
        return scripted;
    const std::string machine = SystemFile("/etc/machine-id");
    // The user id is part of the text, so two users of one machine get different ids. The host
    // name stands in when there is no machine id.
    return Digest(Format("lanternook {} {}", machine.empty() ? System().nodename : machine, getuid()));
}

std::string LocalInfo::Model() const {
    return Format("Desktop {}", System().machine);
}

std::string LocalInfo::OperatingSystem() const {
    return Format("Android OS 13 / API-33 (stand-in on {})", System().sysname);
}

std::string LocalInfo::SystemLanguage() const {
    return std::string(EnumName(Localization::SystemLocale()));
}

std::string LocalInfo::AppVersion() const {
    return std::string(Application::Version());
}

int LocalInfo::ProcessorMegahertz() const {
    // The file counts in kilohertz: 3600000 gives 3600.
    if (const auto kilohertz = ParseInt(SystemFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))
        return *kilohertz / 1000;
    // A virtual machine has no frequency scaling to ask.
    for (const std::string& line : Split(SystemFile("/proc/cpuinfo"), '\n'))
        if (line.starts_with("cpu MHz"))
            return static_cast<int>(ParseFloat(Split(line, ':').back()).value_or(0));
    return 0;
}

int LocalInfo::MemoryMegabytes() const {
    constexpr std::int64_t Megabyte = 1024 * 1024;
    // Widened before multiplying, so the byte count can't overflow a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / Megabyte);
}

bool LocalInfo::IsNetworkReachable() const {
    return Http::IsReachable();
}

void LocalVibrator::Vibrate() {
    CallLog::Add({"haptic", "default"});
}

void LocalVibrator::Vibrate(std::int64_t milliseconds) {
    CallLog::Add({"haptic", "vibrate", Json::Map{{"milliseconds", milliseconds}}});
}

void LocalVibrator::Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) {
    const Json::List steps(pattern.begin(), pattern.end());
    CallLog::Add({"haptic", "pattern", Json::Map{{"pattern", steps}, {"repeat", repeatFrom}}});
}

void LocalVibrator::Cancel() {
    CallLog::Add({"haptic", "cancel"});
}

std::string DerivedId(std::string_view purpose) {
    return Digest(Format("{} {}", purpose, Device::Info().UniqueId()));
}

} // namespace lanternook
