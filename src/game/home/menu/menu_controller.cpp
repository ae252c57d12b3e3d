#include "game/home/menu/menu_controller.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/popups/fade_panel_controller.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/startup/session.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/home/level_flow/no_connection_popup.h"
#include "game/home/menu/home_screen.h"
#include "game/home/menu/menu_events.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/modules/game_module_initializer.h"
#include "game/levels/save/save_load_system.h"
#include "game/levels/save/spent_in_play.h"
#include "game/levels/sections/section_manager.h"
#include "game/monetization/ads/ad_manager.h"
#include "game/monetization/ads_sdk/halvo_log.h"
#include "game/services/account/account_events.h"
#include "game/services/account/account_popups.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/sign_in_manager.h"

#include <algorithm>

namespace lanternook {

const ComponentTypes<MenuController> Types;

namespace {

/// A level won while its last cat was still flying is paid as soon as the game is back, before anything at home can
/// throw its save away.
bool ShouldEnterLevelAtOnce() {
    const bool isNewPlayer = PlayerPrefsManager::GetLevel() == 1 && !PlayerPrefsManager::IsTutorialDone();
    return isNewPlayer || (Launch::Get().isGameStartFresh && Remote().NewSessionEnterLevelInstant) ||
           SaveLoadSystem::HoldsUnpaidWin();
}

/// A player in the endless loop has nothing to lose by it, so is taken to newly added levels without being asked. A win
/// left behind in the loop is paid first: the end of that level takes the player on.
void CheckNewLevelsUpdateForLoop() {
    if (!SectionManager::HasNewNormalGames() || !SectionManager::IsInLastSection() || SaveLoadSystem::HoldsUnpaidWin())
        return;
    PlayerPrefsManager::ResetToNewLevels();
    SectionManager::News() = {.isLevelCountUpdated = false, .isResetedToNewLevels = true};
}

} // namespace

MenuController& MenuFeature::Menu() const {
    return *GetNode().FindComponentAtOrAbove<MenuController>();
}

void MenuController::OnCreate() {
    // No level is in play yet, so one that the game stopped in has gone with its finds.
    SpentInPlayController::GiveBack();
    // The game stopped after a win that a code's levels waited for was paid: the scene is made anew with them.
    if (RedeemManager::GrantLevelsAfterOwedWin())
        return;
    Service<GameNotificationsManager>().SetReminderNotifications();
    Service<AdManager>().InitializeAdFormats();
    _fadePanelController = New<FadePanelController>(_fadePanelButton->GetNode(), *_fadePanelButton);
    SectionManager::SetLegendaryLoopStatus();
    Service<SignInManager>().LoadUserProgress();
    SignInManager::SetFirebaseUserID();
    RedeemManager::AskAgain(Unbound([] { Service<SignInManager>().Notices().Tell(AccountNotice::CodeRefused); }));

    if (std::exchange(Launch::Get().isProgressReplaced, false)) {
        LoginSceneLoadAction();
    } else if (ShouldEnterLevelAtOnce()) {
        FirstLevelAction();
        Launch::Get().isGameStartFresh = false;
    } else {
        OpenMenu();
    }

    Subscribe();
    Home().ApplyNightMode();
    ShowPendingAccountNotices();
}

void MenuController::ShowPendingAccountNotices() {
    // What was told while no scene was there to show it, in the scene before this one or an earlier run, or while the
    // home was not shown, before the player read it.
    for (const AccountNotice notice : Service<SignInManager>().PendingNotices())
        ShowAccountNotice(notice);
}

void MenuController::Subscribe() {
    _subscriptions.Add<NightModeChangedEvent>(Bind([this] { Home().ApplyNightMode(); }));
    _subscriptions.Add<MenuLockButtonsEvent>(Bind([this] { Home().SetLocked(true); }));
    _subscriptions.Add<MenuUnlockButtonsEvent>(Bind([this] { Home().SetLocked(false); }));
    _subscriptions.Add<BackgroundInterstitialLoadingPanelEvent>(
        Bind([this](const BackgroundInterstitialLoadingPanelEventParameters& panel) {
            _adLoadingPanel->SetActive(panel.status);
        }));
    _subscriptions.Add<SectionInfoUpdatedEvent>(Bind([this] {
        if (Home().IsRunning())
            Home().SetBaseLevelsCatInfo();
    }));
    _subscriptions.Add<AccountNoticeEvent>(
        Bind([this](const AccountNoticeEventParameters& told) { ShowAccountNotice(told.notice); }));
}

void MenuController::ShowAccountNotice(AccountNotice notice) {
    // Once the account is gone, nothing else is worth saying: its notice stands over everything until the game closes.
    const std::vector<AccountNotice> pending = Service<SignInManager>().PendingNotices();
    if (std::ranges::find(pending, notice) == pending.end())
        return;
    switch (notice) {
    case AccountNotice::Deleted: OpenAccountNotice<AccountDeletedPopup>(notice); break;
    case AccountNotice::NotDeleted: OpenAccountNotice<DeletionRefusedPopup>(notice); break;
    case AccountNotice::DeletedElsewhere: OpenAccountNotice<SignedOutPopup>(notice); break;
    case AccountNotice::CodeRefused:
        // Said where codes are typed, once the home is shown. It is read once the toast has been shown whole: a stop
        // before that tells it again at the next start.
        if (Home().GetNode().IsActiveInHierarchy())
            ShowToast(Localization::Get("redeemPopupFailText"),
                      Unbound([notice] { Service<SignInManager>().NoticeRead(notice); }));
        break;
    }
}

template <class Notice>
void MenuController::OpenAccountNotice(AccountNotice notice) {
    if (const Notice* shown = Popups().GetPopup<Notice>(); shown && shown->IsOpen())
        return;
    OpenPopup<Notice>({.okAction = Unbound([notice] { Service<SignInManager>().NoticeRead(notice); })});
}

void MenuController::OnDestroy() {
    if (_fadePanelController)
        _fadePanelController->Destruct();
    _subscriptions.Clear();
}

void MenuController::LoginSceneLoadAction() {
    _levelLoadingPanel->Show();
    const Action open = Bind([this] { StartRoutine(DelayLoadSectionInfoSuccessCallback()); });
    SectionManager::LoadSectionInfoForLoginLoadAction(open, open);
}

Routine MenuController::DelayLoadSectionInfoSuccessCallback() {
    co_await Seconds{0.5f};
    _levelLoadingPanel->Hide();
    // A code or a sign-in that leaves the level where it was leaves its owed win to be paid, as a new start would.
    if (SaveLoadSystem::HoldsUnpaidWin())
        FirstLevelAction();
    else
        OpenMenu();
}

void MenuController::FirstLevelAction() {
    Home().SetActive(false);
    Fetch("FirstLevelAction", &AddressableLevelManager::LoadCurrentLevel, Bind(&MenuController::PlayButtonAction),
          Bind(&MenuController::OpenMenu));
}

void MenuController::OpenMenu() {
    CheckNewLevelsUpdateForLoop();
    Home().Open(MenuOpening::Usual);
}

void MenuController::ReturnFromGame(MenuOpening opening) {
    CheckNewLevelsUpdateForLoop();
    _gameModuleInitializer->DestructAll();
    _gameCanvas->Hide();
    Home().Open(opening);
    ShowPendingAccountNotices();
}

void MenuController::OnPlayButtonClicked() {
    LoadLevel("OnPlayButtonClicked", &AddressableLevelManager::LoadCurrentLevel,
              Bind([this] { Home().Close(Bind(&MenuController::PlayButtonAction)); }));
}

void MenuController::PlayButtonAction() {
    ShowGame().InitializeNormalGameModules();
}

GameModuleInitializer& MenuController::ShowGame() {
    Home().Leave();
    _gameCanvas->Show();
    return Modules();
}

void MenuController::LoadLevel(std::string_view caller, LevelLoad load, const Action& onLoaded) {
    Fetch(caller, load, onLoaded, Bind([this] { OpenPopup<NoConnectionPopup>({}); }));
}

void MenuController::Fetch(std::string_view caller, LevelLoad load, const Action& onLoaded, const Action& onNotLoaded) {
    load(AfterLoadStep(Format("{} loadingPanelAction", caller), true, nullptr),
         AfterLoadStep(Format("{} levelLoadedAction", caller), false, onLoaded),
         AfterLoadStep(Format("{} levelNotLoadedAction", caller), false, onNotLoaded));
}

// A download can outlast the scene, and that is worth a line in the log.
Action MenuController::AfterLoadStep(std::string step, bool showLoadingPanel, Action action) {
    return Unbound([panel = _levelLoadingPanel, step = std::move(step), showLoadingPanel, action = std::move(action)] {
        if (!panel) {
            HalvoLog::ErrorLog(Format("[MenuController] {} - MenuController is destroyed", step), "MenuController");
            return;
        }
        panel->SetActive(showLoadingPanel);
        action();
    });
}

GameModuleInitializer& MenuController::Modules() const {
    return *_gameModuleInitializer;
}

HomeScreen& MenuController::Home() const {
    return *_menuCanvas;
}

void MenuController::ShowToast(std::string message, Action onShown) const {
    Service<ToastMessageController>().ShowToastMessage(Home().GetNode().Parent(), std::move(message), nullptr,
                                                       ToastMessageTargetDirection::UP, std::move(onShown));
}

void MenuController::ShowLockedToast(int startingLevel) const {
    ShowToast(LocalizeWith("dailyUnlockLevelText", startingLevel));
}

void MenuController::Describe(Fields& fields) {
    fields("gameModuleInitializer", _gameModuleInitializer);
    fields("menuCanvas", _menuCanvas);
    fields("gameCanvas", _gameCanvas);
    fields("popupHolder", _popupHolder);
    fields("levelLoadingPanel", _levelLoadingPanel);
    fields("adLoadingPanel", _adLoadingPanel);
    fields("fadePanelImage", _fadePanelButton);
    fields.Handle("OnPlayButtonClicked", Bind(&MenuController::OnPlayButtonClicked));
}

} // namespace lanternook
