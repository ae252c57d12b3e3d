/*
 * Presents an event level by listening to the game's events, with no direct call from the logic. A
 * created level plays one of two openings, a completed one goes to the end part, and a fail or a
 * finished timer opens a popup of its own. Each popup offers a retry, a video to go on, and a way
 * out. The way out runs through the same end part that finishes a won level, which is why
 * Initialize adds that part before the fail part.
 */
#include "game/collection_event/hard_level_event/level/hard_level_event_ui_module.h"

#include "game/collection_event/hard_level_event/hard_level_event_manager.h"
#include "game/collection_event/hard_level_event/popups/hard_level_event_fail_popups.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/level_ui/fail/fail_flow.h"
#include "game/level_ui/hud/hud_timer.h"
#include "game/level_ui/level_end/feature_level_end.h"
#include "game/level_ui/opening/level_start.h"
#include "game/level_ui/opening/opening_animation.h"
#include "game/levels/events/level_events.h"
#include "game/levels/events/timer_events.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads/game_fail_interstitial_manager.h"

namespace lanternook {
namespace {

constexpr float CoverAlpha = 0.95f;

/// The picture zooms in, with no panel before it.
class HardLevelEventGameOpeningAnimation final : public OpeningAnimation {
public:
    using OpeningAnimation::OpeningAnimation;

    void Prepare() override { PrepareZoom(); }
    void Animate() override {
        Sequence sequence(_ui);
        AppendZoom(sequence);
    }
};

using HardLevelEventGameWithTimerOpeningAnimation = CountdownOpeningAnimation;

/// Opens each event level with a countdown, or with a zoom if the event is not timed.
class HardLevelStart final : public LevelStart {
public:
    using LevelStart::LevelStart;

    // Both openings are built once, but the choice between them is made for each created level, so
    // a changed timer switch counts from the next level on.
    void Initialize() override {
        _subscriptions.Add<LevelCreatedEvent>(Bind(&HardLevelStart::OnLevelCreated));
        _opening = New<HardLevelEventGameOpeningAnimation>(_ui);
        _openingWithTimer = New<HardLevelEventGameWithTimerOpeningAnimation>(_ui, CoverAlpha);
    }

private:
    void OnLevelCreated() {
        // The opening below is started without waiting for any answer from the ad.
        if (Remote().HardLevelEventLevelStartInterstitial)
            Service<AdManager>().ShowHardLevelEventStartInterstitial();
        // A timed level still has its countdown to run after the opening, so it goes on to
        // CountDown; an untimed one is complete as soon as the zoom is.
        if (HardLevelEventManager::IsTimerEnable())
            _openingWithTimer->Play(Bind(&HardLevelStart::CountDown));
        else
            _opening->Play(Bind(&HardLevelStart::OnLevelStartAnimationComplete));
    }

    std::shared_ptr<IAnimation> _opening;
    std::shared_ptr<IAnimation> _openingWithTimer;
};

/// An event level has no reward of its own to present: the event's button shows the step it earned.
class HardLevelEnd final : public FeatureLevelEnd {
public:
    explicit HardLevelEnd(GameUIProperties properties)
        : FeatureLevelEnd(std::move(properties), LevelEndKind::HardLevelEvent) {}

    void Initialize() override { _subscriptions.Add<LevelCompleteEvent>(Bind(&HardLevelEnd::Finish)); }

private:
    // The stored text has to be exactly "menu"; anything else counts as a start from elsewhere.
    bool WasStartedFromMenu() const override { return PlayerPrefsManager::GetHardLevelEventStartLocation() == "menu"; }
};

/// Opens the popup of an event level that has run out of lives or of time. Both let the player give up.
class HardLevelFail final : public FailFlow {
public:
    HardLevelFail(GameUIProperties properties, Ref<FeatureLevelEnd> end)
        : FailFlow(std::move(properties)), _end(std::move(end)) {}

    void Initialize() override {
        _subscriptions.Add<LevelFailedEvent>(Bind(&HardLevelFail::OnLevelFailed));
        _subscriptions.Add<HardLevelTimerFinishedEvent>(Bind(&HardLevelFail::OnHardLevelEventTimerFinished));
    }

private:
    void OnLevelFailed(const LevelFailedEventParameters& fail) {
        // A timer that runs out has its own event and popup below. Without this test, a fail of
        // another type would open the popup meant for wrong moves.
        if (fail.failType != FailType::MOVECOUNT)
            return;
        // Settled at the moment of the fail and copied into the retry action, so the answer does
        // not change however long the popup stays open.
        const bool isInterstitialDue =
            GameFailInterstitialManager::IsHardLevelEventWrongMoveFailInterstitialAvailable();
        LiftCatCounter();
        Popups().OpenPopup<HardLevelEventFailPopup>({.retryAction = Bind([this, isInterstitialDue] {
                                                         LowerCounters();
                                                         Retry(isInterstitialDue);
                                                     }),
                                                     .watchAction = Bind([this](const Action&) {
                                                         // The action that the popup passes in is not used:
                                                         // the video flow needs only the source it is counted
                                                         // under.
                                                         WatchToContinue(RewardVideoSourceType::HARD_LEVEL_EVENT_FAIL);
                                                     }),
                                                     .closeAction = Bind(&HardLevelFail::OnHardLevelEventLeft)},
                                                    _ui->popupHolder);
    }

    void OnHardLevelEventTimerFinished() {
        const bool isInterstitialDue =
            GameFailInterstitialManager::IsHardLevelEventGameTimerFailInterstitialAvailable();
        // One reading of the seconds goes both to the popup's text and to the video flow, so the
        // two agree even if the setting changes meanwhile. The announced event is the one that the
        // level's timer and video offer controllers respond to.
        const ExtraTime extraTime{.seconds = HardLevelEventManager::GetExtraTimeDuration(),
                                  .source = RewardVideoSourceType::HARD_LEVEL_EVENT_TIMER_FAIL,
                                  .announce = &Announce<HardLevelTimerIncreaseEvent>};
        LiftCounters();
        Popups().OpenPopup<HardLevelEventTimeFailPopup>(
            {.extraDuration = extraTime.seconds,
             .retryAction = Bind(&HardLevelFail::Retry, isInterstitialDue),
             .watchAction = Bind(&HardLevelFail::WatchForExtraTime, extraTime),
             .closeAction = Bind(&HardLevelFail::OnHardLevelEventLeft)},
            _ui->popupHolder);
    }

    // Shared by the close actions of both popups. The counters were lifted for the popup, so they
    // are lowered before the level is left.
    void OnHardLevelEventLeft() const {
        LowerCounters();
        _end->Leave();
    }

    Ref<FeatureLevelEnd> _end;
};

} // namespace

void HardLevelEventUIModule::Initialize() {
    Add<HardLevelStart>();
    // Added for untimed events as well; HardLevelTimerController then does not serve the events it
    // shows.
    Add<HudTimer<HardLevelTimerChangedEvent, HardLevelTimerWarningEvent>>();
    // The fail part keeps a reference to this one, so it has to exist first.
    FeatureLevelEnd& end = Add<HardLevelEnd>();
    Add<HardLevelFail>(end);
}

} // namespace lanternook
