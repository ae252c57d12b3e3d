#pragma once

#include "game/foundation/popups/popup.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/services/settings/player_moves.h"

namespace lanternook {

class SettingsToggleZorlaButton;
class ZorlaTMPText;

enum class SettingsPopupType {
    NONE,
    MENU, ///< On the home screen or at a level's end.
    GAME, ///< While a level or the mini game runs.
};

struct SettingsPopupProperties {
    SettingsPopupType type = SettingsPopupType::NONE;
    Action homeButtonAction = nullptr;
    /// At the end of every closing, also one that makes way for a follow-up popup.
    Action closeAction = nullptr;
    /// When a follow-up popup has opened, and when one ends without bringing the settings back.
    Action gamePauseAction = nullptr;
    Action gameContinueAction = nullptr;
};

struct SettingsPopupView {
    void Describe(Fields& fields);

    /// In the order of the table of switches.
    std::vector<Ref<SettingsToggleZorlaButton>> switches;
    Ref<Node> panel;
    Ref<Node> rows;
    Ref<Node> hapticHolder;
    Ref<Node> rocketButtonHolder;
    Ref<Node> restorePurchaseButtonHolder;
    Ref<Node> saveProgressButtonHolder;
    Ref<Node> homeButtonHolder;
    Ref<Node> redeemButton;
    Ref<ZorlaTMPText> saveProgressText;
    Ref<ZorlaTMPText> versionText;
    /// Texts that are shown underlined.
    std::vector<Ref<ZorlaTMPText>> links;
};

/// The switches, and the way to support, the legal pages, the language, the account and home. Which rows it has is
/// decided at each opening.
class SettingsPopup final : public Popup<SettingsPopupView, SettingsPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnClosingAnimationComplete() override { _properties.closeAction(); }
    void OnUpdate() override;

    /// What its account button offers follows whether the player is signed in now.
    void ShowSignInState();

    bool Flip(std::size_t switchIndex);
    void MusicButtonClicked();
    void NightModeButtonClicked();
    void HomeButtonClicked();
    void LanguageButtonClicked();
    void SaveProgressButtonClicked();
    void DeleteAccountProgressButtonClicked();
    void RedeemButtonOnClick();

    /// Makes way for another popup, which is given `Reopen` for when it is closed without effect.
    template <class T>
    void OpenFollowUp(typename T::Properties properties) {
        CloseSelf();
        Popups().OpenPopup<T>(std::move(properties), GetNode().Parent());
    }
    void Reopen() { Popups().OpenPopup<SettingsPopup>(_properties, GetNode().Parent()); }

    /// A refused deletion takes the player back here only if they are still where they asked it.
    PlayerMoves _moves;
};

} // namespace lanternook
