#include "game/services/analytics/log_manager.h"

#include "device/backend.h"
#include "engine/core/console.h"

namespace lanternook {

void LogManager::LogException(const std::exception& exception) {
    Console::Write(Console::Severity::Exception, exception.what());
    Device::Crashes().ReportNonFatal(exception.what());
}

} // namespace lanternook
