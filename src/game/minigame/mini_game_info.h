#pragma once

namespace lanternook {

enum class MiniGameType { NONE, CUPSANDBALL };

/// A mini game and the position of reward progress that holds it.
struct MiniGameInfo {
    friend bool operator==(const MiniGameInfo&, const MiniGameInfo&) = default;

    MiniGameType miniGameType = MiniGameType::NONE;
    int level = 0;
};

} // namespace lanternook
