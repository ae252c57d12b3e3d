/*
 * Turns the two ways of losing a normal level, a wrong move too many or a timer at zero, into a
 * popup each. An event handler gathers what its popup needs, lifts the counters concerned and
 * passes the player's choices on as bound actions. Nothing is retried or extended here until one
 * of those actions is called.
 */
#include "game/level_ui/normal/normal_level_fail.h"

#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/level_ui/fail/level_failed_popup.h"
#include "game/level_ui/fail/level_time_failed_popup.h"
#include "game/levels/events/timer_events.h"
#include "game/levels/model/level_info.h"
#include "game/levels/sections/section_manager.h"
#include "game/levels/timers/normal_game_with_timer_manager.h"
#include "game/monetization/ads/game_fail_interstitial_manager.h"

namespace lanternook {
namespace {

bool IsHardLevel() {
    return SectionManager::IsHardLevel(PlayerPrefsManager::GetLevel());
}

} // namespace

void NormalLevelFail::Initialize() {
    _subscriptions.Add<LevelFailedEvent>(Bind(&NormalLevelFail::OnLevelFailed));
    _subscriptions.Add<InGameTimerFinishedEvent>(Bind(&NormalLevelFail::OnInGameTimerFinished));
}

void NormalLevelFail::OnLevelFailed(const LevelFailedEventParameters& fail) {
    if (fail.failType != FailType::MOVECOUNT)
        return;
    // Asked before the popup opens and bound into the retry, so the answer is the one that held at
    // the moment of failing.
    const bool isInterstitialDue = GameFailInterstitialManager::IsNormalGameWrongMoveFailInterstitialAvailable();
    LiftCatCounter();
    Popups().OpenPopup<LevelFailedPopup>(
        {.retryAction = Bind(&NormalLevelFail::Retry, isInterstitialDue),
         .watchAdAction = Bind(&NormalLevelFail::WatchToContinue, RewardVideoSourceType::LEVEL_FAIL),
         .isHardLevel = IsHardLevel()},
        _ui->popupHolder);
}

void NormalLevelFail::OnInGameTimerFinished() {
    // The last cat may still be flying to its cell, and that level is won.
    if (_ui->levelInfo->CatsLeft() <= 0)
        return;
    // Only the retry action carries this answer. Closing the popup retries as well, but with
    // false.
    const bool isInterstitialDue = GameFailInterstitialManager::IsNormalGameTimerFailInterstitialAvailable();
    // One value feeds both the popup's text and the action that grants the time, so the seconds
    // offered and the seconds bound to the video are the same.
    const ExtraTime extraTime{
        .seconds = NormalGameWithTimerManager::GetExtraTimeDuration(NormalGameWithTimerManager::CurrentLevelId()),
        .source = RewardVideoSourceType::LEVEL_TIMER_FAIL,
        .announce = &Announce<InGameTimerIncreaseEvent>};
    LiftCounters();
    Popups().OpenPopup<LevelTimeFailedPopup>({.extraDuration = extraTime.seconds,
                                              .foundCatCount = _ui->levelInfo->catFoundCount,
                                              .isHardLevel = IsHardLevel(),
                                              .retryAction = Bind(&NormalLevelFail::Retry, isInterstitialDue),
                                              .watchAction = Bind(&NormalLevelFail::WatchForExtraTime, extraTime),
                                              .closeAction = Bind(&NormalLevelFail::Retry, false)},
                                             _ui->popupHolder);
}

} // namespace lanternook
