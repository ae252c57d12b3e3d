/*
 * Copies a command's members without "do", so that the rest can be handed on whole, and turns
 * missing or misshapen values into a CommandError that names the member.
 */
#include "drive/commands.h"

#include "engine/core/strings.h"

namespace lanternook {

Arguments::Arguments(const Json& command) {
    Json::Map members = command.Members();
    members.Remove("do");
    _members = std::move(members);
}

Vec2 Arguments::Point(std::string_view name) const {
    const auto numbers = Get<std::vector<float>>(name);
    if (numbers.size() != 2)
        throw CommandError(Format("{}: expected [x, y]", name));
    return {numbers[0], numbers[1]};
}

void Arguments::ThrowMissing(std::string_view name) {
    throw CommandError(Format("{}: missing", name));
}

} // namespace lanternook
