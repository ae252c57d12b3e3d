#pragma once

#include "engine/core/enums.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

/// Logs an error the first time that this member is found to hold this text.
void ReportMalformedRemoteText(std::string_view member, std::string_view text);

/// Reads one of the small texts inside remote configuration. `pick` finds it among the values, and `parse` gives an
/// optional. A text that does not parse is reported and the built-in one read instead, so no screen is left half built.
template <class Pick, class Parse>
auto ReadRemoteText(std::string_view member, Pick pick, Parse parse) {
    const std::string text = pick(Remote());
    if (auto parsed = parse(text))
        return *std::move(parsed);
    ReportMalformedRemoteText(member, text);
    return parse(pick(RemoteValues::BuiltIn())).value();
}

/// Remote configuration has to spell a name exactly, capitals included.
template <class Enum>
std::optional<Enum> ParseExactEnum(std::string_view name) {
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    return value && EnumName(*value) == name ? value : std::nullopt;
}

} // namespace lanternook
