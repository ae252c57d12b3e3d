#include "game/monetization/ads_sdk/halvo_log.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/main_queue.h"
#include "engine/core/strings.h"
#include "engine/storage/player_folder.h"
#include "game/monetization/ads_sdk/log_file/log_clock.h"
#include "game/monetization/ads_sdk/log_file/log_writer.h"

namespace lanternook {
namespace {

constexpr std::string_view EngineTag = "Engine";
constexpr std::array TypeColors{"", "#64DBE7", "#DBB84C", "#FFFFFA", "#BCA25D", "#C255D4", "#5AC897", "#A6F15A"};
constexpr std::array SeverityColors{"", "", "#D4D223", "#DB161B", "#FF4500", "#FF69B4"};

/// What every thread reaches. It is never destroyed, so a writer still running at exit finds it whole.
struct SharedLog {
    static SharedLog& Get() {
        static auto* const shared = new SharedLog();
        return *shared;
    }

    HalvoLog::Switches switches;
    LogClock clock;
    LineQueue lines;
};

struct Mirror {
    bool isMuted = false;
};

void OnMainThread(std::function<void()> function) {
    if (MainQueue::IsMainThread())
        function();
    else
        MainQueue::PostFromAnyThread(std::move(function));
}

/// The log's own troubles must not come back to it as entries that it cannot write either.
void ReportUnmirrored(Console::Severity severity, const std::string& text) {
    OnMainThread([severity, text] {
        Global<Mirror>().isMuted = true;
        Console::Write(severity, text);
        Global<Mirror>().isMuted = false;
    });
}

void OnEngineLogMessageReceived(Console::Severity severity, std::string_view text) {
    if (Global<Mirror>().isMuted || severity < Console::Severity::Error)
        return;
    const auto log = severity == Console::Severity::Error ? HalvoLog::ErrorLog : HalvoLog::ExceptionLog;
    log(Format("{}\n", text), EngineTag);
}

/// The log from its first entry to the end of the program.
class LogSession {
public:
    LogSession() {
        SharedLog& shared = SharedLog::Get();
        const auto today = [&clock = shared.clock] { return clock.Now().Date(); };
        const std::filesystem::path folder = PlayerFolder::Path() / "Logs";

        DeleteOldLogFiles(folder, today(), ReportUnmirrored);
        Console::Written().Add(OnEngineLogMessageReceived);
        Application::Quitting().Add([] { Global<LogSession>().Stop(); });
        if (shared.switches.FileLoggingActive)
            _writer.emplace(shared.lines, LogFile(folder, today(), ReportUnmirrored), today);
    }

    ~LogSession() {
        Stop();
        SharedLog& shared = SharedLog::Get();
        shared.lines.Clear();
        shared.switches.IncludeStackTrace = true;
        shared.switches.DisplayLoggingActive = true;
        shared.switches.FileLoggingActive = true;
    }

private:
    void Stop() {
        Console::Written().Remove(OnEngineLogMessageReceived);
        _writer.reset();
    }

    std::optional<LogWriter> _writer;
};

std::string SetLogColor(HalvoLogType type, HalvoLogSeverity severity, const std::string& entry) {
    const std::string_view color = severity == HalvoLogSeverity::Info ? TypeColors.at(static_cast<int>(type))
                                                                      : SeverityColors.at(static_cast<int>(severity));
    return color.empty() ? entry : Format("<color={}>{}</color>", color, entry);
}

void Write(const std::string& entry, HalvoLogType type, HalvoLogSeverity severity) {
    SharedLog& shared = SharedLog::Get();
    if (shared.switches.FileLoggingActive) {
        const std::string stamp = shared.clock.Now().ToString("[dd-MM-yyyy HH:mm:ss:fff]");
        shared.lines.Push(Format("{} {}{}", stamp, entry, shared.switches.IncludeStackTrace ? "\n" : ""));
    }
    const bool isDisplayed = shared.switches.DisplayLoggingActive;
    OnMainThread([isDisplayed, line = SetLogColor(type, severity, entry)] {
        Global<LogSession>();
        if (isDisplayed)
            Console::Log(line);
    });
}

void WriteTagged(HalvoLogSeverity severity, std::string_view message, std::string_view tag,
                 HalvoLogType type = HalvoLogType::Undefined) {
    Write(Format("[{}][{}]: {}", EnumName(severity), tag, message), type, severity);
}

} // namespace

HalvoLog::Switches& HalvoLog::Settings() {
    return SharedLog::Get().switches;
}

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
