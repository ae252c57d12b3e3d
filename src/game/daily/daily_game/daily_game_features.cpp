// The two ways into the daily game.

#include "engine/scene/fields.h"
#include "game/daily/daily_game/daily_button.h"
#include "game/daily/daily_game/daily_game_manager.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/decor/indicator_animations.h"
#include "game/home/menu/home_screen.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/levels/content/addressable_level_manager.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/events/level_events.h"
#include "game/levels/modules/game_module_initializer.h"

namespace lanternook {
namespace {

/// Opens the entry popup or, while the game is locked, says when it opens. Tells whether the popup opened.
bool OpenEntry(const MenuController& menu, DailyButton& button, Action playAction) {
    // The status is the one left by the button's last SetStatus; a button not yet set up counts as
    // DISABLED and gets the toast.
    if (button.Status() == DailyButtonStatus::DISABLED) {
        menu.ShowLockedToast(DailyButton::GetStartingLevel());
        return false;
    }
    DailyGameManager::OpenDailyGameIntroductionPopup(menu.PopupHolder(), std::move(playAction), button);
    return true;
}

// Confirming in the entry popup runs DailyButtonAction, which loads today's level and passes
// StartLevel on to run afterwards. The feature needs a DailyButton on its own node.
class DailyGameMenuFeature final : public MenuFeature {
public:
    void Describe(Fields& fields) override {
        fields("indicator", _indicator);
        fields.Handle("OnDailyPlayButtonClicked", Bind(&DailyGameMenuFeature::OnDailyPlayButtonClicked));
    }

private:
    DailyButton& Face() const { return GetNode().GetComponent<DailyButton>(); }

    // After a win the reward popup updates the button, once it can be seen again.
    void Refresh(MenuOpening opening) override {
        if (opening == MenuOpening::Usual)
            Face().MenuInitialize();
        // Shakes at every opening, including those that leave the button's look alone.
        New<IndicatorShakeAnimation>(_indicator)->Play();
    }

    void OnDailyPlayButtonClicked() { OpenEntry(Menu(), Face(), Bind(&DailyGameMenuFeature::DailyButtonAction)); }

    void DailyButtonAction() {
        Menu().LoadLevel("DailyButtonAction", &AddressableLevelManager::LevelLoadOperationForDaily,
                         Bind(&DailyGameMenuFeature::StartLevel));
    }

    void StartLevel() const {
        // Stored before the modules are set up, so that whatever reads it during the setup finds
        // this start and not the last one.
        PlayerPrefsManager::SetDailyGameStartLocation("menu");
        Menu().ShowGame().InitializeDailyGameModules();
    }

    Ref<Node> _indicator;
};

class LevelEndDailyGame final : public LevelEndFeature {
public:
    void Describe(Fields& fields) override {
        LevelEndFeature::Describe(fields);
        fields.Handle("OnDailyButtonClicked", Bind(&LevelEndDailyGame::OnDailyButtonClicked));
    }

private:
    DailyButton& Face() const { return GetNode().GetComponent<DailyButton>(); }

    void Refresh(LevelEndKind kind) override {
        // After a daily level the button keeps its look here; Initialize would draw the finished
        // state at once, done mark included.
        if (kind != LevelEndKind::Daily)
            Face().Initialize();
    }

    void OnDailyButtonClicked() {
        // Brings the status up to date before OpenEntry reads it, as the panel may have stood open
        // past midnight. Initialize does not record the introduction as MenuInitialize does, so
        // reaching the starting level is not enough to unlock the button here.
        Face().Initialize();
        // A locked button only shows its toast, so the event is announced only when the popup has
        // opened.
        if (OpenEntry(Menu(), Face(), Bind(&LevelEndDailyGame::DailyButtonPlayAction)))
            Announce<DailyIntroductionPopupOpenedEvent>();
    }

    void DailyButtonPlayAction() const {
        Panel().LeaveFor(&AddressableLevelManager::LevelLoadOperationForDaily, [] {
            // Stored before the announcement, so that listeners already read "game".
            PlayerPrefsManager::SetDailyGameStartLocation("game");
            Announce<OnDailyPlayButtonClickedEvent>();
        });
    }
};

const ComponentTypes<DailyGameMenuFeature, LevelEndDailyGame> Types;

} // namespace
} // namespace lanternook
