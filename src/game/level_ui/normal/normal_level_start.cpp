/*
 * Starts a normal level once it has been created: first a possible ad, then the start event, then
 * one of two opening animations. The level's timer decides between them, and the animation's
 * completion leads on to the countdown or straight to the end of the opening.
 */
#include "game/level_ui/normal/normal_level_start.h"

#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
#include "game/level_ui/normal/level_start_animations.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/level_events.h"
#include "game/levels/timers/normal_game_with_timer_manager.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

void CheckAndShowLevelStartInterstitial() {
    // The order of the two conditions matters: with the remote value off, the flag is left
    // untouched. With it on, reading the flag also clears it, so later levels find false.
    if (Remote().NormalLevelStartInter && std::exchange(Launch::Get().isGameStartFreshForAd, false))
        Service<AdManager>().ShowNormalLevelStartInterstitial();
}

} // namespace

void NormalLevelStart::Initialize() {
    _subscriptions.Add<LevelCreatedEvent>(Bind(&NormalLevelStart::OnLevelCreated));
    _levelStartAnimations = New<LevelStartAnimations>(_ui);
    _levelStartWithTimerAnimation = New<LevelStartWithTimerAnimation>(_ui);
}

void NormalLevelStart::OnLevelCreated() {
    CheckAndShowLevelStartInterstitial();
    if (WasStartAnnounced())
        Announce<LevelStartedEvent>();

    if (NormalGameWithTimerManager::IsCurrentNormalLevelWithTimer())
        _levelStartWithTimerAnimation->Play(Bind(&NormalLevelStart::CountDown));
    else
        _levelStartAnimations->Play(Bind(&NormalLevelStart::OnLevelStartAnimationComplete));
}

// A new player may not move the picture until the onboarding has the stage.
bool NormalLevelStart::WasStartAnnounced() const {
    return TutorialManager::IsFirstTutorialDone();
}

} // namespace lanternook
