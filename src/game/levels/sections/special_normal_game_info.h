#pragma once

namespace lanternook {

enum class SpecialNormalGameType { NONE, TIMER };

/// A normal level that is played in a special mode.
struct SpecialNormalGameInfo {
    friend bool operator==(const SpecialNormalGameInfo&, const SpecialNormalGameInfo&) = default;

    SpecialNormalGameType specialNormalGameType = SpecialNormalGameType::NONE;
    int level = 0;
};

} // namespace lanternook
