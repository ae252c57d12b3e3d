#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lanternook {

/// One entry of a section's list of levels: "81", "h-5" for a hard level, or "5_b" for a variant.
struct LevelEntry {
    explicit LevelEntry(const std::string& text);

    std::string text;
    /// The first run of digits.
    std::optional<int> id;
    bool isHard = false;
    /// From the first "_" on.
    std::string variant;
};

/// Reads "81,h-5,5_b".
std::vector<LevelEntry> ParseLevelEntries(const std::string& levels);
/// In the list's order. A hard entry without an id is reported and left out.
std::vector<int> HardLevelIds(const std::vector<LevelEntry>& entries);

} // namespace lanternook
