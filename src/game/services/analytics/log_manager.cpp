#include "game/services/analytics/log_manager.h"

#include "engine/core/console.h"

namespace lanternook {

void LogManager::LogException(const std::exception& exception) {
    Console::Write(Console::Severity::Exception, exception.what());
}

} // namespace lanternook
