/*
 * Connects events about hints, the rewarded offer and rockets to the three buttons that show them.
 * The traffic runs both ways: controllers announce what should be shown, and this part announces a
 * press of the offer or the end of an exit animation. It holds no state of its own, so what the
 * buttons show comes from the events, apart from the rocket count that is read from the saved
 * preferences.
 */
#include "game/level_ui/hud/hud_boosters.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/level_ui/hud/hint_gain_animation.h"
#include "game/level_ui/hud/hud_layout.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/level_ui/widgets/rewarded_video_button.h"

namespace lanternook {
namespace {

/// A shine, and then a shiver of the icon.
void VibrationAnimation(ShineEffect& shine, Node& icon) {
    shine.Play(0.5f);
    // The delay holds the shake back by the same 0.5 that is passed to the shine.
    icon.ShakeRotation(10, 0.25f, {.vibrato = 20, .randomness = 45, .harmonic = true}).Delay(0.5f);
}

} // namespace

void HudBoosters::Initialize() {
    FollowHints();
    FollowOffer();
    _subscriptions.Add<RocketHolderStatusEvent>(Bind(&HudBoosters::OnRocketHolderStatusChange));
    _subscriptions.Add<RocketUsedEvent>(Bind(&HudBoosters::OnRocketUsed));
}

void HudBoosters::FollowHints() {
    HintButton& hint = *_ui->hintButton;
    _subscriptions.Add<HintReminderEvent>(
        hint.Bind([&hint] { VibrationAnimation(*hint.hintShineEffect, hint.button->iconImage->GetNode()); }));
    _subscriptions.Add<HintAnimatedReminderEvent>(hint.Bind(&HintButton::StartHintReminderAnimation));
    _subscriptions.Add<HintAnimatedReminderResetEvent>(hint.Bind(&HintButton::KillHintReminderAnimation));
}

void HudBoosters::FollowOffer() {
    RewardedVideoButton& offer = *_ui->inGameRewardedButtonObject;
    // A press is only announced; nothing on the button changes until an event comes back.
    offer.button->SetListener(&Announce<OnInGameRewardedButtonClicked>);
    // This passes no completion action, unlike the disappear event below, so putting the offer
    // away at the start announces no InGameRewardedExitEvent.
    _subscriptions.Add<InGameRewardedInitializeEvent>(offer.Bind([&offer] { offer.Disappear(); }));
    _subscriptions.Add<InGameRewardedAppearEvent>(Bind(&HudBoosters::OnInGameRewardedAppeared));
    _subscriptions.Add<InGameRewardedButtonCountdownEvent>(
        offer.Bind([&offer](const InGameRewardedButtonCountdownEventParameter& time) {
            // Turns the seconds left into a fraction of the whole: 5 of 20 seconds gives 0.25.
            offer.SetTimeLeft(InverseLerp(0, time.totalTime, time.remainingTime));
        }));
    _subscriptions.Add<InGameRewardedReminderEvent>(
        offer.Bind([&offer] { VibrationAnimation(*offer.shineEffect, offer.icon->GetNode()); }));
    _subscriptions.Add<InGameRewardedDisappearEvent>(
        offer.Bind([&offer] { offer.Disappear(&Announce<InGameRewardedExitEvent>); }));
    _subscriptions.Add<InGameRewardedAnimationEvent>(Bind([this](const InGameRewardedAnimationEventParameters& gain) {
        New<InGameRewardedHintGainAnimation>(_ui, gain)->Play(gain.onCompleteAction);
    }));
}

void HudBoosters::OnInGameRewardedAppeared(const InGameRewardedAppearEventParameter& offer) {
    // The type, timer and streak are set before Appear, so the offer comes into view with its new
    // content.
    _ui->inGameRewardedButtonObject->Initialize(offer.inGameRewardedType, offer.isTimerAvailable, offer.streakCount);
    _ui->inGameRewardedButtonObject->Appear();
}

void HudBoosters::OnRocketHolderStatusChange(const RocketHolderStatusEventParameter& status) {
    _ui->inGameRocketButton->SetActive(status.rocketHolderStatus);
    // Full alpha brings back the icon that OnRocketUsed made transparent.
    ShowRockets(1);
}

void HudBoosters::OnRocketUsed(const RocketUsedEventParameters& rocket) {
    _ui->inGameRocketButton->iconImage->SetAlpha(0);
    // The number comes from the event here, not from the saved count that ShowRockets reads.
    _ui->inGameRocketCountText->SetNumber(rocket.rocketsShown);
    // The exit event follows the slide, about 0.35 seconds later: a 0.1 delay and a 0.25 move.
    if (rocket.isLastOne)
        SideButton::SlideOut(_ui->inGameRocketButton->GetNode())
            .Delay(0.1f)
            .OnComplete(&Announce<RocketHolderExitEvent>);
}

void HudBoosters::ShowRockets(float iconAlpha) {
    _ui->inGameRocketButton->iconImage->SetAlpha(iconAlpha);
    _ui->inGameRocketCountText->SetNumber(PlayerPrefsManager::GetRocketCount());
}

} // namespace lanternook
