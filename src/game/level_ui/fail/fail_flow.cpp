/*
 * Carries out what the player picks on a fail popup. A retry is announced at once, while both
 * video paths leave the level as it is until the reward callback runs. Extra time then goes step
 * by step: the payment is announced and the popup closed, the player's tap starts the time
 * animation, its completion sets the timer and starts the countdown, and the countdown's end
 * announces the revival.
 */
#include "game/level_ui/fail/fail_flow.h"

#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/foundation/service_locator.h"
#include "game/level_ui/hud/hud_layout.h"
#include "game/level_ui/hud/hud_timer.h"
#include "game/level_ui/opening/countdown_animation.h"
#include "game/level_ui/opening/daily_level_start_panel.h"
#include "game/level_ui/opening/time_increase_animation.h"
#include "game/levels/events/level_events.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {

void FailFlow::LiftCatCounter() const {
    _ui->catCountHolderCanvas->order = HudOrder::Lifted;
}

void FailFlow::LiftCounters() const {
    _ui->SetCountersOrder(HudOrder::Lifted);
}

void FailFlow::LowerCounters() const {
    _ui->SetCountersOrder(HudOrder::Resting);
}

// The new level's opening puts the counters in their order.
void FailFlow::Retry(bool isInterstitialDue) const {
    if (isInterstitialDue)
        Service<AdManager>().GameFailInterstitial();
    Announce<LevelFailRetryEvent>();
}

void FailFlow::WatchToContinue(RewardVideoSourceType source) {
    // The counters stay lifted until the video has paid, because the popup stays open above the
    // level until then.
    const Action onReward = Bind([this] {
        LowerCounters();
        Announce<LevelFailContinueEvent>();
    });
    Service<AdManager>().ShowRewardedVideo(onReward, source);
}

void FailFlow::WatchForExtraTime(const ExtraTime& extraTime, const Action& closePopup) {
    // Captured by value, since the callback can run long after the caller's arguments are gone.
    const Action onReward = Bind([this, extraTime, closePopup] {
        // Paid for now: a game stopped before the countdown ends goes on with the level rather than losing it.
        Announce<ExtraTimePaidEvent>();
        closePopup();
        OfferExtraTime(extraTime);
    });
    Service<AdManager>().ShowRewardedVideo(onReward, extraTime.source);
}

void FailFlow::OfferExtraTime(const ExtraTime& extraTime) {
    // Kept in a member because the animation has to outlive this call: it waits for the player's
    // tap.
    _timeIncreaseAnimation = New<TimeIncreaseAnimation>(_ui, extraTime.backgroundAlpha);
    _timeIncreaseAnimation->Prepare();
    _timeIncreaseAnimation->OnComplete(Bind(&FailFlow::CountDownToRevival, extraTime));

    const DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    panel.extraDurationText->SetText(Format("+{} {}", extraTime.seconds, Localization::Get("secondShortKey")));
    panel.tapToContinueButton->SetListener(_timeIncreaseAnimation->Bind(&TimeIncreaseAnimation::Animate));
}

void FailFlow::CountDownToRevival(const ExtraTime& extraTime) const {
    SetTimer(*_ui, extraTime.seconds);
    // The kind's own timer is told first, so it has its extra time before anything hears of the
    // revival.
    New<CountdownAnimation>(_ui)->Play(Unbound([announce = extraTime.announce] {
        announce();
        Announce<RevivedEvent>();
    }));
}

} // namespace lanternook
