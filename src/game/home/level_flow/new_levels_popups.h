#pragma once

#include "game/foundation/popups/popup.h"

// The popups at the border between the normal levels and the legendary ones.

namespace lanternook {

class CatHolderScript;
class ZorlaTMPText;

enum class NEWLEVELSPOPUPTYPE {
    NONE,      ///< The player has been moved to the new levels.
    LEGENDARY, ///< The player may choose between them and the legendary ones.
};

struct NewLevelsPopupProperties {
    NEWLEVELSPOPUPTYPE newlevelspopuptype = NEWLEVELSPOPUPTYPE::NONE;
    /// Runs when the new levels are picked, so that the opener shows them, and again when that is confirmed.
    Action newLevelsAction = nullptr;
    Action legendaryLevelsAction = nullptr;
};

struct NewLevelsPopupView {
    void Describe(Fields& fields);

    Ref<ZorlaTMPText> infoText;
    Ref<Node> confirmButton;
    Ref<Node> legendaryLevelsButton;
    Ref<Node> newLevelsButton;
};

/// Announces that normal levels were added. Opening it gives up the running level's save.
class NewLevelsPopup final : public Popup<NewLevelsPopupView, NewLevelsPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void LegendaryLevelsButtonClicked();
    void NewLevelsButtonClicked();
};

struct NewLevelsSurePopupProperties {
    Action confirmAction = nullptr;
    Action declineAction = nullptr;
};

struct NewLevelsSurePopupView {
    void Describe(Fields& fields);

    Ref<CatHolderScript> catHolder;
};

/// Shows the legendary cat whose progress a switch to the new levels would give up, and makes the switch or not.
class NewLevelsSurePopup final : public Popup<NewLevelsSurePopupView, NewLevelsSurePopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void ConfirmButtonClicked();
    void DeclineButtonClicked();
};

struct AllLevelsPopupProperties {
    Action playAction;
};

struct AllLevelsFinishedPopupView {
    void Describe(Fields&) {}
};

/// Congratulates on the last normal level, and invites the player into the legendary ones.
class AllLevelsFinishedPopup final : public Popup<AllLevelsFinishedPopupView, AllLevelsPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void OnLetsGoButtonClicked();
};

} // namespace lanternook
