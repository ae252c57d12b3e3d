#include "game/foundation/remote/level_schedule.h"

#include "engine/core/strings.h"
#include "game/foundation/remote/remote_text.h"

namespace lanternook {
namespace {

/// Far beyond any player. A slip of the finger in a count must not fill the memory.
constexpr std::int64_t MostPositions = 2'000'000;

} // namespace

LevelSchedule::LevelSchedule(std::string_view text) {
    int position = 0;
    for (const std::string& group : Split(ToLower(text), '|')) {
        const std::vector<std::string> parts = Split(group, '-');
        const bool hasCount = parts.size() > 1;
        const std::optional<int> count = hasCount ? ParseInt(parts[0]) : 1;
        const std::vector<std::string> items = Split(parts[hasCount ? 1 : 0], ',');
        isWhole = count && position + *count * std::ssize(items) <= MostPositions;
        if (!isWhole)
            return;

        for (int round = 0; round < *count; ++round) {
            for (const std::string& item : items) {
                ++position;
                if (item != "e")
                    codes.emplace_hint(codes.end(), position, item);
            }
        }
    }
}

std::optional<int> LevelSchedule::FirstBetween(int after, int before) const {
    const auto first = codes.upper_bound(after);
    return first != codes.end() && first->first < before ? std::optional(first->first) : std::nullopt;
}

const LevelSchedule& RemoteSchedule::Read(std::string_view member, const std::string& text) {
    if (text != _text) {
        _text = text;
        _schedule = LevelSchedule(text);
        if (!_schedule.isWhole)
            ReportMalformedRemoteText(member, text);
    }
    return _schedule;
}

} // namespace lanternook
