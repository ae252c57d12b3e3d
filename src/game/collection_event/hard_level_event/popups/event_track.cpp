/*
 * Gathers the event's track, the player's progress, the claimed flags and the cat's picture into
 * what the track view needs.
 */
#include "game/collection_event/hard_level_event/popups/event_track.h"

#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/track/reward_track_view.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

Sprite EpicCatSprite() {
    const SectionPtr cat = HardLevelEventManager::GetCurrentEpicCatSection();
    // Two gaps lead to the unknown sprite: no section at all, or a section without an image. The
    // section is tested first because the image is read through it.
    return cat && cat->catImage ? cat->catImage : SectionManager::UnknownCatSprite();
}

void ShowEventTrack(RewardTrackView& view) {
    view.Show({.track = HardLevelEventManager::GetRewardTrack(),
               .progress = PlayerPrefsManager::GetHardLevelEventCurrentProgress(),
               .isClaimed = &PlayerPrefsManager::IsHardLevelEventRewardClaimed,
               .epicCat = EpicCatSprite()});
}

} // namespace lanternook
