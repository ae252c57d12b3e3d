/*
 * Opens a daily level once DailyGameCreatedEvent arrives: first the interstitial, if one is due,
 * then the opening animation, then the countdown. A timed level whose tutorial is not yet recorded
 * puts a balloon between the last two. A tap on the balloon closes it and leads to the same
 * CountDown, so both ways end alike.
 */
#include "game/daily/daily_game/level/daily_level_start.h"

#include "game/daily/daily_game/daily_game_events.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/util/screen_utils.h"
#include "game/level_ui/opening/daily_level_start_panel.h"
#include "game/level_ui/opening/opening_animation.h"
#include "game/level_ui/widgets/tutorial_balloon.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

constexpr float CoverAlpha = 0.8f;

bool IsTimed() {
    return Remote().DailyPuzzleConfig.IsTimerActive;
}

/// Just below the timer.
Vec2 BalloonPosition() {
    // Only the height depends on the notch: -303 with one, -378 without.
    return {34, NotchUtils::IsNotchAvailable() ? -303.0f : -378.0f};
}

TutorialBalloon BalloonOf(const DailyLevelStartPanel& panel) {
    return {.group = panel.tutorialBalloon, .tapToContinueText = panel.tapToContinueText};
}

// A player's very first picture starts without one.
void CheckAndShowLevelStartInterstitial() {
    if (Remote().DailyLevelStartInter && PlayerPrefsManager::GetDailyLevelIndex() > 0)
        Service<AdManager>().ShowDailyLevelStartInterstitial();
}

class DailyGameOpeningAnimation final : public CountdownOpeningAnimation {
public:
    explicit DailyGameOpeningAnimation(Ref<GameUIMonoProperties> ui)
        : CountdownOpeningAnimation(std::move(ui), CoverAlpha) {}

    void Prepare() override {
        CountdownOpeningAnimation::Prepare();
        // The holder is switched both on and off here, so an untimed level does not keep it from
        // the scene's own state.
        _ui->dailyInGameButtonHolder->SetActive(IsTimed());
    }
};

} // namespace

void DailyLevelStart::Initialize() {
    _subscriptions.Add<DailyGameCreatedEvent>(Bind(&DailyLevelStart::OnDailyGameCreated));
    _dailyGameOpeningAnimation = New<DailyGameOpeningAnimation>(_ui);
}

void DailyLevelStart::OnDailyGameCreated(const DailyGameCreatedEventParameters& game) {
    CheckAndShowLevelStartInterstitial();
    // The balloon explains the clock, so an untimed level skips it. The tutorial then stays
    // unrecorded and still comes with the first timed level.
    if (IsTimed() && !game.isTutorialShown)
        _dailyGameOpeningAnimation->Play(Bind(&DailyLevelStart::TutorialOpeningAnimation));
    else
        _dailyGameOpeningAnimation->Play(Bind(&DailyLevelStart::CountDown));
}

void DailyLevelStart::TutorialOpeningAnimation() {
    DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    const TutorialBalloon balloon = BalloonOf(panel);
    balloon.Collapse();
    panel.tutorialBalloon->GetNode().SetAnchoredPosition(BalloonPosition());
    panel.tapToContinueButton->SetListener(Bind(&DailyLevelStart::TutorialClosingAnimation));

    Sequence sequence(_ui);
    // The tap is enabled only after the balloon has opened and a further 0.1 seconds have passed.
    balloon.AppendOpening(sequence.Wait(0.1f)).Wait(0.1f).Then(panel.Bind([&panel] {
        panel.tapToContinueButton->interactable = true;
    }));
}

void DailyLevelStart::TutorialClosingAnimation() {
    const DailyLevelStartPanel& panel = *_ui->dailyLevelStartPanel;
    // DailyGameLogicModule stores the tutorial as done on this event. It is sent at the tap, so a
    // player who quits before tapping gets the balloon again.
    Announce<DailyGameLevelStartTutorialShownEvent>();
    // Switched off before the closing plays, so a second tap cannot start a second closing and
    // with it a second countdown.
    panel.tapToContinueButton->interactable = false;

    Sequence sequence(_ui);
    BalloonOf(panel).AppendClosing(sequence).Wait(0.25f).Then(Bind(&DailyLevelStart::CountDown));
}

} // namespace lanternook
