#pragma once

#include "game/home/rewards/reward_info.h"
#include "game/levels/sections/special_normal_game_info.h"
#include "game/minigame/mini_game_info.h"

#include <span>
#include <string_view>

namespace lanternook {

class Graphic;

/// The codes of the remote configuration's small texts, and other odds and ends.
struct ZorlaUtils {
    /// "h", "l", "r", "s" or "ec", in either case. Anything else is a hint.
    static RewardType GetRewardType(std::string_view code);
    /// There is only one mini game. Callers skip the code "e", which means none.
    static MiniGameType GetMiniGameType(std::string_view) { return MiniGameType::CUPSANDBALL; }
    static SpecialNormalGameType GetSpecialNormalGameType(std::string_view code);
    static bool IsStreakAvailable();

    /// An index drawn in proportion to its weight; 0 when all weights are 0.
    static int GetWeightedRandomIndex(std::span<const float> weights);
    /// Whether it is whole but for rounding error.
    static bool IsThisInteger(float value);
    static float Hypotenus(float a, float b);

    /// `baseFactor` in proportion to the screen's width over the height that the camera shows.
    static float GetLandscapeRatio(float baseFactor);
    /// `baseFactor` itself in portrait, and its landscape ratio otherwise.
    static float ForOrientation(float baseFactor);
    /// A text that is no colour changes nothing.
    static void SetImageHexToColor(Graphic& image, std::string_view hexCode);

    /// A file of content/data. Throws `ContentError` when there is none.
    static std::string LoadTextFileFromResources(std::string_view name);
};

} // namespace lanternook
