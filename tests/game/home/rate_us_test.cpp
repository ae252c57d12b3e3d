/*
 * Walks a player through levels 1 to 100 and lists where the rating prompt would show, for
 * different repeat intervals.
 */
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/level_flow/rate_us_popup.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

using RateUsTest = GameTest;

/// The levels up to 100 at which the prompt shows, counting each showing as its opener does.
std::vector<int> PromptedLevels() {
    // Starting from zero keeps one case's showings from using up the next one's allowance.
    PlayerPrefsManager::RateUsShownCount.Set(0);
    std::vector<int> levels;
    for (int level = 1; level <= 100; ++level) {
        PlayerPrefsManager::SetNormalLevel(level);
        if (RateUsReviewManager::IsPopupShownAvailable()) {
            PlayerPrefsManager::IncreaseRateUsPopupShownCount();
            levels.push_back(level);
        }
    }
    return levels;
}

TEST_F(RateUsTest, ThePromptKeepsToItsIntervalAndItsCount) {
    // Interval 30 would reach level 93 as well, but three showings are the limit. Interval 0
    // allows a single showing, and -1 prompts at each level from 3 until the limit.
    const std::vector<std::pair<int, std::vector<int>>> cases{{30, {3, 33, 63}}, {0, {3}}, {-1, {3, 4, 5}}};
    for (const auto& [interval, levels] : cases) {
        Tuning().RateUsConfig.RepeatLevelInterval = interval;
        EXPECT_EQ(PromptedLevels(), levels) << interval;
    }

    Tuning().RateUsConfig.IsActive = false;
    EXPECT_TRUE(PromptedLevels().empty());
}

} // namespace
} // namespace lanternook
