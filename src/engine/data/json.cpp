/*
 * Words the JSON errors; rethrown through nested records, one gathers the names as "outer: inner:
 * reason".
 */
#include "engine/data/json.h"

#include "engine/core/strings.h"

namespace lanternook {

void detail::ThrowInMember(std::string_view name, const JsonError& error) {
    throw JsonError(Format("{}: {}", name, error.what()));
}

std::string detail::JunkLine(std::string_view path, std::string_view why) {
    return Format("{}: {}", path, why);
}

} // namespace lanternook
