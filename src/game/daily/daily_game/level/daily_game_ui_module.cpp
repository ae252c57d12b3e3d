/*
 * Connects the daily level's events to what the player sees: the opening, the timer, the reward
 * after a win and the popups after a fail. The two fails come by different events,
 * DailyLevelFailedEvent for wrong moves and DailyTimerFinishedEvent for the clock. DailyLevelFail
 * holds the DailyLevelEnd, since giving up leaves the level through it.
 */
#include "game/daily/daily_game/level/daily_game_ui_module.h"

#include "game/daily/daily_game/daily_button.h"
#include "game/daily/daily_game/daily_game_events.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/daily/daily_game/level/daily_level_start.h"
#include "game/daily/daily_game/popups/daily_reward_claim_popup.h"
#include "game/daily/daily_task/daily_task_button.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/menu/home_screen.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/level_ui/fail/fail_flow.h"
#include "game/level_ui/hud/hud_timer.h"
#include "game/level_ui/level_end/feature_level_end.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/levels/model/level_info.h"
#include "game/monetization/ads/game_fail_interstitial_manager.h"

namespace lanternook {
namespace {

/// Shows a won level's reward over the screen that the player returns to.
class DailyLevelEnd final : public FeatureLevelEnd {
public:
    explicit DailyLevelEnd(GameUIProperties properties) : FeatureLevelEnd(std::move(properties), LevelEndKind::Daily) {}

    void Initialize() override { _subscriptions.Add<DailyLevelCompleteEvent>(Bind(&DailyLevelEnd::Finish)); }

private:
    // Any stored value other than "menu" counts as a start from the level end panel, and
    // PresentReward then takes its targets from there.
    bool WasStartedFromMenu() const override { return PlayerPrefsManager::GetDailyGameStartLocation() == "menu"; }

    void PresentReward() override {
        const HomeScreen& home = _ui->menuScene->Home();
        const LevelEndPanel& panel = *_ui->levelEndPanel;
        // Read once, so that the play button, the daily button and the task button come from the
        // same screen. Mixing them would send the icon to one screen and show the gain on the
        // other.
        const bool isHome = WasStartedFromMenu();
        // The nodes are found by name, so renaming one in its scene needs the same change here.
        Node* const taskButton =
            isHome ? home.GetNode().Find("dailyTaskButton") : panel.GetNode().Find("levelEndDailyTaskButton");
        // The reward is looked up one below the stored index: an index of 5 asks for the reward of
        // 4.
        _ui->menuScene->OpenPopup<DailyRewardClaimPopup>(
            {.rewardInfo = RewardCalculatorDailyGame::GetDailyReward(PlayerPrefsManager::GetDailyLevelIndex() - 1),
             .nextLevelButtonRectTransform = isHome ? home.PlayButton() : *panel.levelEndNextButtonRectTransform,
             .dailyButton = isHome ? _ui->menuDailyButton : _ui->levelEndDailyButton,
             .dailyTaskButton = taskButton->GetComponent<DailyTaskButton>()});
    }
};

/// Opens the popup of a daily level that has run out of lives or of time. Only the second lets the player give up.
class DailyLevelFail final : public FailFlow {
public:
    DailyLevelFail(GameUIProperties properties, Ref<FeatureLevelEnd> end)
        : FailFlow(std::move(properties)), _end(std::move(end)) {}

    void Initialize() override {
        _subscriptions.Add<DailyLevelFailedEvent>(Bind(&DailyLevelFail::OnLevelFailed));
        _subscriptions.Add<DailyTimerFinishedEvent>(Bind(&DailyLevelFail::OnDailyTimerFinished));
    }

private:
    void OnLevelFailed(const DailyLevelFailedEventParameters& fail) {
        // Other fail types open nothing here. The end of the clock has its own handler below, so
        // it must not bring up the wrong-move popup as well.
        if (fail.failType != FailType::MOVECOUNT)
            return;
        // Asked at the moment of the fail and bound into Retry, so the answer does not change
        // while the popup is open.
        const bool isInterstitialDue = GameFailInterstitialManager::IsDailyGameWrongMoveFailInterstitialAvailable();
        LiftCatCounter();
        DailyGameManager::OpenDailyGameWrongMoveFailPopup(
            _ui->popupHolder, Bind(&DailyLevelFail::Retry, isInterstitialDue),
            Bind(&DailyLevelFail::WatchToContinue, RewardVideoSourceType::DAILY_LEVEL_FAIL));
    }

    void OnDailyTimerFinished() {
        const bool isInterstitialDue = GameFailInterstitialManager::IsDailyGameTimerFailInterstitialAvailable();
        // One ExtraTime serves both the popup and the video, so the seconds on offer and the
        // seconds handed on are the same number. Its announce callback sends
        // DailyTimerIncreaseEvent, which the level's timer and its hint offer are both connected
        // to.
        const ExtraTime extraTime{.seconds = Remote().DailyPuzzleConfig.ExtraGainedDuration,
                                  .source = RewardVideoSourceType::DAILY_TIMER_FAIL,
                                  .announce = &Announce<DailyTimerIncreaseEvent>,
                                  .backgroundAlpha = RewardStage::BackgroundAlpha};
        LiftCounters();
        DailyGameManager::OpenDailyGameFailPopup(_ui->popupHolder, Bind(&DailyLevelFail::Retry, isInterstitialDue),
                                                 Bind(&DailyLevelFail::WatchForExtraTime, extraTime),
                                                 Bind(&DailyLevelFail::GiveUp), extraTime.seconds,
                                                 _ui->levelInfo->catFoundCount);
    }

    void GiveUp() const {
        // Undoes the LiftCounters of OnDailyTimerFinished before the level is left. The wrong-move
        // popup gets no such callback, since it offers no way to give up.
        LowerCounters();
        Announce<DailyLevelLeaveEvent>();
        _end->Leave();
    }

    Ref<FeatureLevelEnd> _end;
};

} // namespace

void DailyGameUIModule::Initialize() {
    Add<DailyLevelStart>();
    Add<HudTimer<DailyTimerChangedEvent, DailyTimerWarningEvent>>();
    // The end comes first because DailyLevelFail is constructed with it.
    FeatureLevelEnd& end = Add<DailyLevelEnd>();
    Add<DailyLevelFail>(end);
}

} // namespace lanternook
