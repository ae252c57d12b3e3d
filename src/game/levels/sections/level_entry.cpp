/*
 * Turns a comma-separated list of levels into entries and picks out the ids of the hard ones. An
 * entry that has no number still becomes an entry, with its id empty, so it keeps its place in the
 * list.
 */
#include "game/levels/sections/level_entry.h"

#include "engine/core/strings.h"
#include "game/services/analytics/log_manager.h"

#include <stdexcept>

namespace lanternook {
namespace {

// A search that finds nothing gives npos, where substr would throw; clamped to the size, it gives
// an empty view instead.
std::string_view From(std::string_view text, std::size_t position) {
    return text.substr(std::min(position, text.size()));
}

std::optional<int> FirstNumber(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    // For "h-5_b" the rest is "5_b", and its leading run of digits is "5".
    const std::string_view rest = From(text, text.find_first_of(Digits));
    return ParseInt(rest.substr(0, rest.find_first_not_of(Digits)));
}

} // namespace

LevelEntry::LevelEntry(const std::string& text)
    : text(text), id(FirstNumber(text)), isHard(ToLower(text).starts_with("h-")), variant(From(text, text.find('_'))) {}

std::vector<LevelEntry> ParseLevelEntries(const std::string& levels) {
    const std::vector<std::string> texts = Split(levels, ',');
    return {texts.begin(), texts.end()};
}

std::vector<int> HardLevelIds(const std::vector<LevelEntry>& entries) {
    std::vector<int> ids;
    for (const LevelEntry& entry : entries) {
        if (entry.isHard && entry.id)
            ids.push_back(*entry.id);
        else if (entry.isHard)
            LogManager::LogException(
                std::runtime_error("[SectionManager] Failed to parse hard level id: " + entry.text));
    }
    return ids;
}

} // namespace lanternook
