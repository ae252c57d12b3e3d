#pragma once

#include "engine/scene/component.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/home/menu/menu_feature.h"

#include <string>

namespace lanternook {

class Button;
class FadePanelController;
class GameModuleInitializer;
class HomeScreen;
enum class AccountNotice;

/// The way between the home screen and the levels: it chooses where the scene starts, fetches and starts a level, and
/// takes the player back from any kind of game. Exactly one of the two screens is shown.
class MenuController final : public Component {
public:
    /// One of `AddressableLevelManager`'s loads.
    using LevelLoad = void (*)(const Action& onLoading, const Action& onLoaded, const Action& onNotLoaded);

    void OpenMenu();
    void OpenMenuFromGame() { ReturnFromGame(MenuOpening::Usual); }
    void OpenMenuFromGameDailyReward() { ReturnFromGame(MenuOpening::AfterDailyReward); }
    void OnPlayButtonClicked();

    // For the features
    /// Fetches a level behind the loading panel, and tells the player if that fails. `caller` names it in the log.
    void LoadLevel(std::string_view caller, LevelLoad load, const Action& onLoaded);
    /// Swaps the screens. The caller then builds the modules of its kind of game.
    GameModuleInitializer& ShowGame();
    GameModuleInitializer& Modules() const;
    HomeScreen& Home() const;
    const Ref<Node>& PopupHolder() const { return _popupHolder; }
    template <class T>
    void OpenPopup(typename T::Properties properties) {
        Popups().OpenPopup<T>(std::move(properties), _popupHolder);
    }
    /// `onShown` runs once the toast has been shown its whole time.
    void ShowToast(std::string message, Action onShown = nullptr) const;
    /// Tells the player at which level a locked feature opens.
    void ShowLockedToast(int startingLevel) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Subscribe();

    /// Tells the player what the sign-in service has to say of their account, once each.
    void ShowAccountNotice(AccountNotice notice);
    void ShowPendingAccountNotices();
    template <class Notice>
    void OpenAccountNotice(AccountNotice notice);

    void LoginSceneLoadAction();
    Routine DelayLoadSectionInfoSuccessCallback();
    void FirstLevelAction();
    void PlayButtonAction();
    void ReturnFromGame(MenuOpening opening);
    void Fetch(std::string_view caller, LevelLoad load, const Action& onLoaded, const Action& onNotLoaded);
    Action AfterLoadStep(std::string step, bool showLoadingPanel, Action action);

    Ref<GameModuleInitializer> _gameModuleInitializer;
    Ref<HomeScreen> _menuCanvas;
    Ref<Node> _gameCanvas;
    Ref<Node> _popupHolder;
    Ref<Node> _levelLoadingPanel;
    Ref<Node> _adLoadingPanel;
    Ref<Button> _fadePanelButton;

    std::shared_ptr<FadePanelController> _fadePanelController;
    Subscriptions _subscriptions;
};

} // namespace lanternook
