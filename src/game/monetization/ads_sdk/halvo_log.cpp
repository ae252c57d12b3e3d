#include "game/monetization/ads_sdk/halvo_log.h"

#include "engine/core/console.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"

namespace lanternook {
namespace {

constexpr std::array TypeColors{"", "#64DBE7", "#DBB84C", "#FFFFFA", "#BCA25D", "#C255D4", "#5AC897", "#A6F15A"};
constexpr std::array SeverityColors{"", "", "#D4D223", "#DB161B", "#FF4500", "#FF69B4"};

std::string SetLogColor(HalvoLogType type, HalvoLogSeverity severity, const std::string& entry) {
    const std::string_view color = severity == HalvoLogSeverity::Info ? TypeColors.at(static_cast<int>(type))
                                                                      : SeverityColors.at(static_cast<int>(severity));
    return color.empty() ? entry : Format("<color={}>{}</color>", color, entry);
}

void Write(const std::string& entry, HalvoLogType type, HalvoLogSeverity severity) {
    Console::Log(SetLogColor(type, severity, entry));
}

void WriteTagged(HalvoLogSeverity severity, std::string_view message, std::string_view tag,
                 HalvoLogType type = HalvoLogType::Undefined) {
    Write(Format("[{}][{}]: {}", EnumName(severity), tag, message), type, severity);
}

} // namespace

void HalvoLog::Log(std::string_view message, std::string_view tag, HalvoLogType type) {
    if (!message.empty() && !tag.empty())
        WriteTagged(HalvoLogSeverity::Info, message, tag, type);
}

void HalvoLog::WarningLog(std::string_view message, std::string_view tag) {
    WriteTagged(HalvoLogSeverity::Warning, message, tag);
}

void HalvoLog::ErrorLog(std::string_view message, std::string_view tag) {
    WriteTagged(HalvoLogSeverity::Error, message, tag);
}

void HalvoLog::ExceptionLog(std::string_view message, std::string_view tag) {
    WriteTagged(HalvoLogSeverity::Exception, message, tag);
}

void HalvoLog::AssertLog(std::string_view message, std::string_view tag) {
    WriteTagged(HalvoLogSeverity::Assert, message, tag);
}

void HalvoLog::TestLog(std::string_view message) {
    Write(Format("[Test]: {}", message), HalvoLogType::InDevelopment, HalvoLogSeverity::Info);
}

} // namespace lanternook
