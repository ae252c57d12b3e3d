#include "game/foundation/audio/feedback_listeners.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/fortune_wheel/fortune_wheel_events.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/haptic_manager.h"
#include "game/foundation/events/event_bus.h"
#include "game/home/level_flow/level_end_events.h"
#include "game/home/rewards/reward_events.h"
#include "game/home/rocket/rocket_events.h"
#include "game/levels/events/find_events.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"

namespace lanternook {
namespace {

using enum SoundType;

void PlayMusic() {
    Service<AudioManager>().PlayMusic();
}

void StopMusic() {
    Service<AudioManager>().StopMusic();
}

void PlayAlone(SoundType sound) {
    Service<AudioManager>().StopAllSounds();
    PlaySound(sound);
}

void OnCatFound(const CatFoundEvent::Payload& find) {
    PlaySound(find.gameType == GameType::GLIMMERLY ? CATDISAPPEAR : CATFOUND);
}

void OnDailyCatFound() {
    PlaySound(CATFOUND);
    PlaySound(CATDISAPPEAR);
}

void OnDailyLevelFailed(const DailyLevelFailedEvent::Payload& failure) {
    PlayAlone(failure.failType == FailType::TIMER ? DAILYLEVEL_FAILPOPUP : ENDGAME_FAILPOPUP);
}

void OnLevelFinishAnimationEnd() {
    PlaySound(LEVELCOMPLETED);
    StopMusic();
}

void OnFortuneWheelRewardClaim(const FortuneWheelRewardClaimEvent::Payload& claim) {
    PlaySound(claim.claimedRewardType == RewardType::ROCKET ? ROCKET_FLY : FW_REWARD_CLAIM);
}

} // namespace

void AudioManagerEventListener::Initialize() {
    EventBus& bus = GlobalBus();
    bus.Subscribe<LevelCreatedEvent>(PlayMusic);
    bus.Subscribe<CatFoundEvent>(OnCatFound);
    bus.Subscribe<DailyCatFoundEvent>(OnDailyCatFound);
    bus.Subscribe<WrongMoveEvent>(Playing(MISSCLICK));
    bus.Subscribe<LevelFailedEvent>([] { PlayAlone(ENDGAME_FAILPOPUP); });
    bus.Subscribe<DailyLevelFailedEvent>(OnDailyLevelFailed);
    bus.Subscribe<LevelEndHintRewardGrantedEvent>(Playing(ENDGAME_HINTCLAIM));
    bus.Subscribe<ProgressBarFillAnimationStarted>(Playing(ENDGAME_PROGRESSBARFILL));
    bus.Subscribe<HintUsedEvent>(Playing(HINT_USED));
    bus.Subscribe<CatCollectionMovementAnimationCompletedEvent>(Playing(ITEM_COLLECT));
    bus.Subscribe<ItemCollectedEvent>(Playing(ITEM_COLLECT));
    bus.Subscribe<LevelFinishAnimationEndEvent>(OnLevelFinishAnimationEnd);
    bus.Subscribe<RevivedEvent>(PlayMusic);
    bus.Subscribe<GoBackHomeEvent>(StopMusic);
    bus.Subscribe<RocketHitEvent>(Playing(ROCKET_HIT));
    bus.Subscribe<RocketStartedFlyingEvent>(Playing(ROCKET_FLY));
    bus.Subscribe<FortuneWheelPinClickEvent>(Playing(FW_CLICK));
    bus.Subscribe<FortuneWheelRotateFinishedEvent>(Playing(FW_CLAIM));
    bus.Subscribe<FortuneWheelRewardClaimEvent>(OnFortuneWheelRewardClaim);
}

void HapticManagerEventListener::Initialize() {
    EventBus& bus = GlobalBus();
    bus.Subscribe<CatFoundEvent>([] { Haptics().CatFindHaptic(); });
    bus.Subscribe<DailyCatFoundEvent>([] { Haptics().CatFindHaptic(); });
    bus.Subscribe<WrongMoveEvent>([] { Haptics().WrongMoveHaptic(); });
    bus.Subscribe<LevelCompleteEvent>([] { Haptics().LevelCompleteHaptic(); });
    bus.Subscribe<DailyLevelCompleteEvent>([] { Haptics().LevelCompleteHaptic(); });
}

} // namespace lanternook
