#pragma once

#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/track/reward_track_view.h"

namespace lanternook {

/// Shows the daily reward track as it is stored now.
inline void ShowDailyTrack(RewardTrackView& view) {
    view.Show({.track = DailyGameManager::GetRewardTrack(),
               .progress = PlayerPrefsManager::GetDailyGameRewardProgress(),
               .isClaimed = &PlayerPrefsManager::IsUserClaimedDailyGameReward});
}

} // namespace lanternook
