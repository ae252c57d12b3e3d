/*
 * Runs the popups that lead the player between normal and legendary levels. The announcement
 * either just closes or offers a choice; picking the new levels there opens a second popup, which
 * stores the switch or goes back to the legendary levels. The third popup starts play through its
 * opener's action. Choices are written to the preferences before the opener's callback runs, so
 * the callback finds them in place.
 */
#include "game/home/level_flow/new_levels_popups.h"

#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {

const ComponentTypes<NewLevelsPopup, NewLevelsSurePopup, AllLevelsFinishedPopup> Types;

void NewLevelsPopup::Refresh() {
    // Every type other than LEGENDARY gets the plain form with the single confirm button; the two
    // choice buttons appear together or not at all.
    const bool hasChoice = _properties.newlevelspopuptype == NEWLEVELSPOPUPTYPE::LEGENDARY;
    _view.confirmButton->SetActive(!hasChoice);
    _view.newLevelsButton->SetActive(hasChoice);
    _view.legendaryLevelsButton->SetActive(hasChoice);
    _view.infoText->SetText(
        Localization::Get(hasChoice ? "newLevelsPopupInfoKey" : "newLevelsPopupInfoWithoutLegendaryKey"));
    // This runs before any button is pressed, so the save is gone whichever way the player leaves
    // the popup.
    Preferences::DeleteKey(PlayerPrefsManager::LevelSaveKey);
}

void NewLevelsPopup::LegendaryLevelsButtonClicked() {
    PlayerPrefsManager::ContinueLegendaryLevels();
    CloseSelf();
    _properties.legendaryLevelsAction();
}

// Stores nothing yet: ResetToNewLevels waits for the second popup's confirmation, and declining
// there ends in the same ContinueLegendaryLevels as the legendary button here. The properties and
// the node are still read after CloseSelf, so the popup has to outlive that call.
void NewLevelsPopup::NewLevelsButtonClicked() {
    CloseSelf();
    Popups().OpenPopup<NewLevelsSurePopup>(
        {.confirmAction = _properties.newLevelsAction, .declineAction = _properties.legendaryLevelsAction},
        GetNode().Parent());
    _properties.newLevelsAction();
}

void NewLevelsPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    // Confirming the plain announcement runs neither of the opener's actions.
    fields.Handle("ConfirmButtonClicked", Bind([this] { CloseSelf(); }));
    fields.Handle("LegendaryLevelsButtonClicked", Bind(&NewLevelsPopup::LegendaryLevelsButtonClicked));
    fields.Handle("NewLevelsButtonClicked", Bind(&NewLevelsPopup::NewLevelsButtonClicked));
}

void NewLevelsPopupView::Describe(Fields& fields) {
    fields("infoText", infoText);
    fields("confirmButton", confirmButton);
    fields("legendaryLevelsButton", legendaryLevelsButton);
    fields("newLevelsButton", newLevelsButton);
}

void NewLevelsSurePopup::Refresh() {
    // No ribbon covers the foot of this ring, so it uses more of the circle.
    constexpr RingArc Arc{.start = 0.045f, .length = 0.9f};
    _view.catHolder->SetLegendaryCatHolder();
    // The arc runs from 0.045 to 0.945. The home screen and the start panel leave this argument
    // out and take the default ring.
    _view.catHolder->ShowSection(*SectionManager::GetCurrentSection(), PlayerPrefsManager::GetLevel(), Arc);
}

void NewLevelsSurePopup::ConfirmButtonClicked() {
    // The reset comes first so that confirmAction already reads the progress of the new levels.
    PlayerPrefsManager::ResetToNewLevels();
    CloseSelf();
    _properties.confirmAction();
}

void NewLevelsSurePopup::DeclineButtonClicked() {
    // Declining stores the choice for the legendary levels too, so it is more than a plain close.
    PlayerPrefsManager::ContinueLegendaryLevels();
    CloseSelf();
    _properties.declineAction();
}

void NewLevelsSurePopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("ConfirmButtonClicked", Bind(&NewLevelsSurePopup::ConfirmButtonClicked));
    fields.Handle("DeclineButtonClicked", Bind(&NewLevelsSurePopup::DeclineButtonClicked));
}

void NewLevelsSurePopupView::Describe(Fields& fields) {
    fields("catHolder", catHolder);
}

void AllLevelsFinishedPopup::OnLetsGoButtonClicked() {
    CloseSelf();
    _properties.playAction();
}

void AllLevelsFinishedPopup::Describe(Fields& fields) {
    fields.Handle("OnLetsGoButtonClicked", Bind(&AllLevelsFinishedPopup::OnLetsGoButtonClicked));
    // Closing this way leaves playAction uncalled; just the other button starts play.
    fields.Handle("OnCloseButtonClicked", Bind([this] { CloseSelf(); }));
}

} // namespace lanternook
