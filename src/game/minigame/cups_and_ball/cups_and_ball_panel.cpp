/*
 * Sets up a run, leads a new player through the introduction, and closes the panel when the run is
 * over or the player goes home. Initialize resets the saved progress and lives, and once the
 * opening animation is done, OnOpened offers the first turn or starts the introduction. When the
 * lives are gone, a rewarded video can restore one and continue the run, while giving up ends it.
 * Both ways out share one flag, so the panel closes only once.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_panel.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/mini_game_prefs.h"
#include "game/foundation/remote/remote_values.h"
#include "game/home/menu/menu_controller.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/modules/game_module_initializer.h"
#include "game/minigame/cups_and_ball/cups_and_ball_fail_popup.h"
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"
#include "game/minigame/mini_game_events.h"
#include "game/minigame/mini_game_logic_module.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/banner/banner_events.h"
#include "game/monetization/offers/no_ads_popup.h"
#include "game/services/settings/settings_popup.h"

// How a run begins and ends. The turns between are in cups_and_ball_turns.cpp.

namespace lanternook {

const ComponentTypes<CupsAndBallPanel> Types;

void CupsAndBallPanel::Initialize(MiniGameLogicMonoProperties& scene) {
    _scene = scene;
    // The track, the variant and the saved counters are set before anything below that reads them:
    // PrepareBoxes needs the variant, and the Show methods need the track and the counters.
    _track = CupsAndBallManager::GetRewardTrack();
    _isGrabAndGo = CupsAndBallManager::IsGameTypeGrabAndGo();
    MiniGamePrefs::SetCupsAndBallsProgress(0);
    MiniGamePrefs::SetCupsAndBallsLifeCount(CupsAndBallManager::GetCupsAndBallLifeCount());
    Subscribe();
    PrepareBoxes();
    ShowTrack();
    ShowProgress();
    ShowLives();
    SetBoxButtonsInteractable(false);
    SetUIButtonsInteractable(false);

    const bool needsIntroduction = !MiniGamePrefs::IsCupsAndBallsIntroductionTutorialDone();
    _ui.tutorialFadePanel->SetActive(needsIntroduction);
    _ui.tutorialTapToContinueButton->SetActive(needsIntroduction);
    // The boxes start to slide in half a second into the top bar's sequence, and OnOpened waits
    // for the whole of it.
    CupsAndBallPanelOpeningAnimation(_ui)
        .Insert(0.5f, _boxMovementController->SlideIn())
        .OnComplete(Bind(&CupsAndBallPanel::OnOpened));
}

void CupsAndBallPanel::Subscribe() {
    const Action tint = Bind([this] { _ui.background->SetColor(BackgroundTint(Color::Hex(0xffffff))); });
    // The event only tells of later changes, so the tint is applied once by hand for the mode in
    // force now.
    tint();
    _subscriptions.Add<NightModeChangedEvent>(tint);
    _subscriptions.Add<BannerAreaCloseButtonClicked>(Bind(&CupsAndBallPanel::OnBannerCloseButtonClicked));
    // In a level, its interface reports a video that cannot be shown.
    if (!_scene->menuScene->Modules().GetGameState())
        _subscriptions.Add<RewardedVideoFailEvent>(Bind([this](const RewardedVideoFailEventParameters& failure) {
            _scene->menuScene->ShowToast(Localization::Get(failure.infoKey));
        }));
    _ui.rewardTrack->onClaim = Bind(&CupsAndBallPanel::ClaimStage);
    for (int box = 0; box < std::ssize(Boxes()); ++box)
        Boxes()[box]->button->AddListener(Bind(&CupsAndBallPanel::BoxClicked, box));
}

void CupsAndBallPanel::PrepareBoxes() {
    const auto& [left, middle, right] = Boxes();
    if (!_isGrabAndGo)
        return middle->InitializeBox(true);
    // Two cats and one empty box is also the mix in which each grab-and-go turn ends, after a
    // right pick as well as a wrong one.
    left->haveCat = true;
    left->InitializeBox(true);
    middle->haveCat = false;
    middle->OpenBoxAnimation(1.5f);
    right->haveCat = true;
    right->InitializeBox(false);
}

void CupsAndBallPanel::OnOpened() {
    // In a first run no turn is offered here; the taps through the introduction lead to it.
    if (MiniGamePrefs::IsCupsAndBallsIntroductionTutorialDone())
        OfferTurn(1.75f, 2.75f);
    else
        CupsAndBallBoxTutorial(_ui).Delay(0.25f);
    RunAfter(Seconds{1.75f}, Bind(&CupsAndBallPanel::SetUIButtonsInteractable, true));
}

void CupsAndBallPanel::OnTutorialContinueButtonClicked() {
    // The first tap finds the flag false, sets it and explains the reward track. The next one
    // finds it true and goes on to close the introduction.
    if (!std::exchange(_isTrackExplained, true)) {
        CupsAndBallRewardTutorial(_ui);
        return;
    }
    if (!_isGrabAndGo)
        PopButtonIn(*_ui.shuffleButton);
    CupsAndBallIntroductionTutorialClosingAnimation(_ui).OnComplete(Bind(&CupsAndBallPanel::OnIntroductionClosed));
}

void CupsAndBallPanel::OnIntroductionClosed() {
    // Saved only after the closing animation, so a player who leaves earlier gets the introduction
    // again in the next run.
    MiniGamePrefs::SetCupsAndBallsIntroductionTutorial(1);
    // The shuffle button already came in with the closing tap, so only grab-and-go still needs its
    // turn offered.
    if (_isGrabAndGo)
        OfferTurn(0, 0.5f);
    else
        Boxes()[1]->CatTutorialBalloonAnimation(Localization::Get("cupsAndBallCatTutorialKey"));
}

void CupsAndBallPanel::WatchForLife(const Action& onRestored) {
    const Action restore = Bind([this, onRestored] {
        // The life count is set to one, not raised by one. This happens in the callback given to
        // the ad manager, so the press alone restores nothing.
        MiniGamePrefs::SetCupsAndBallsLifeCount(1);
        ShowLives();
        // AfterReveal brought these two in when the lives ran out. They have to go before play
        // resumes, and it brings them back if the new life is lost too.
        for (const Ref<ZorlaButton>& button : {_ui.watchButton, _ui.giveUpButton}) {
            button->interactable = false;
            button->SetActive(false);
        }
        OfferTurn(0, 0.5f);
        onRestored();
    });
    Service<AdManager>().ShowRewardedVideo(restore, RewardVideoSourceType::CUPSANDBALL);
}

void CupsAndBallPanel::OpenFailPopup() {
    // The empty heart stays lit above the popup, as the reason for it.
    _ui.lifeHolder->overrideOrder = true;
    // Both answers put the life holder back in its normal order before they go on.
    const Action giveUp = Bind([this] {
        _ui.lifeHolder->overrideOrder = false;
        EndRun(nullptr);
    });
    const Delegate<void(const Action&)> watch = Bind([this](const Action& closePopup) {
        _ui.lifeHolder->overrideOrder = false;
        WatchForLife(closePopup);
    });
    Popups().OpenPopup<CupsAndBallFailPopup>({.giveUpAction = giveUp, .watchAction = watch}, _scene->popupHolder);
}

void CupsAndBallPanel::EndRun(const Action& onClosed) {
    // SettingsHomeButtonAction sets the same flag, so whichever exit comes first wins and a second
    // call does nothing.
    if (std::exchange(_hasEnded, true))
        return;
    GlobalBus().Fire<MiniGameProgressItemPlayedStatusEvent>();
    // The caller's action runs after the closing animation but before Remove, because it may still
    // use the panel's widgets, as the claim of the last stage does.
    CupsAndBallPanelClosingAnimation(_ui).Then(onClosed).OnComplete(Bind([this] {
        Remove();
        Service<AdManager>().ShowInterstitial();
        Service<AdManager>().HideBanner();
    }));
}

void CupsAndBallPanel::OnSettingsButtonClicked() {
    Popups().OpenPopup<SettingsPopup>(
        {.type = SettingsPopupType::GAME, .homeButtonAction = Bind(&CupsAndBallPanel::SettingsHomeButtonAction)},
        _scene->popupHolder);
}

void CupsAndBallPanel::SettingsHomeButtonAction() {
    if (std::exchange(_hasEnded, true))
        return;
    // The events below fire at once, while the panel is still animating. The menu opens only after
    // the panel has been removed, and this way out shows no interstitial.
    CupsAndBallPanelClosingAnimation(_ui).OnComplete(Bind([this] {
        Remove();
        _scene->menuScene->OpenMenuFromGame();
    }));
    GlobalBus().Fire<CupsAndBallSettingsHomeButtonClickedEvent>({});
    GlobalBus().Fire<GoBackHomeEvent>({});
}

void CupsAndBallPanel::Remove() {
    // Cleared here as well as in OnDestroy, so events stop reaching the panel before its node is
    // destroyed.
    _subscriptions.Clear();
    SetActive(false);
    GetNode().Destroy();
}

// When a level lies under the panel, its interface has answered the same press already.
void CupsAndBallPanel::OnBannerCloseButtonClicked() {
    const NoAdConfig& noAds = Remote().NoAdConfig;
    const bool isOpen = std::ranges::count(Popups().OpenedPopups(), "NoAdsPopup") > 0;
    // Either of the two flags is enough to allow the popup, and a second copy is never stacked on
    // an open one.
    if (!isOpen && (noAds.MenuButtonActive || noAds.EndgameButtonActive))
        Popups().OpenPopup<NoAdsPopup>({}, _scene->popupHolder);
}

void CupsAndBallPanel::ShowTrack() {
    _ui.rewardTrack->Show({.track = _track.value(),
                           .progress = MiniGamePrefs::GetCupsAndBallsProgress(),
                           .isClaimed = Bind([this](int stage) { return _claimedStages.contains(stage); })});
}

void CupsAndBallPanel::ShowProgress() {
    const int progress = MiniGamePrefs::GetCupsAndBallsProgress();
    _ui.progressText->SetNumber(progress);
    // Progress 3 on a track of length 10 reads 3/10, with only the 3 in colour.
    _ui.stageProgressText->SetText(Format(" <color=#FFC85E>{0}</color>/{1}", progress, _track.value().Length()));
}

void CupsAndBallPanel::ShowLives() {
    _ui.lifeHolderText->SetNumber(MiniGamePrefs::GetCupsAndBallsLifeCount());
}

void CupsAndBallPanel::SetBoxButtonsInteractable(bool status) {
    for (const Ref<CupsAndBallBox>& box : Boxes())
        box->button->interactable = status;
}

void CupsAndBallPanel::SetUIButtonsInteractable(bool status) {
    _ui.settingsButton->interactable = status;
    _ui.shuffleButton->interactable = status;
}

void CupsAndBallPanel::Describe(Fields& fields) {
    _ui.Describe(fields);
    fields("boxes", _boxMovementController);
    fields.Handle("OnShuffleBoxesClicked", Bind(&CupsAndBallPanel::OnShuffleBoxesClicked));
    fields.Handle("OnTutorialContinueButtonClicked", Bind(&CupsAndBallPanel::OnTutorialContinueButtonClicked));
    fields.Handle("OnSettingsButtonClicked", Bind(&CupsAndBallPanel::OnSettingsButtonClicked));
    // The panel's own watch button has no popup to close, hence the empty action. Its give-up
    // button does not end the run yet but opens the fail popup, which asks once more.
    fields.Handle("OnWatchButtonClicked", Bind(&CupsAndBallPanel::WatchForLife, Action()));
    fields.Handle("OnGiveUpButtonClicked", Bind(&CupsAndBallPanel::OpenFailPopup));
}

} // namespace lanternook
