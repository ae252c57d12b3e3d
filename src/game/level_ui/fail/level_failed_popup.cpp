/*
 * Shows the plain fail popup with one or two buttons and the ribbon of the level's difficulty, and
 * passes the player's choice to the actions in its properties. A retry closes the popup itself,
 * whereas a video leaves it open until the event that the level goes on arrives.
 */
#include "game/level_ui/fail/level_failed_popup.h"

#include "game/levels/events/level_events.h"

namespace lanternook {

const ComponentTypes<LevelFailedPopup> Types;

void LevelFailedPopupView::Describe(Fields& fields) {
    // One name fills two references to the same ribbon, its text controller and its image.
    fields("ribbon", ribbonTextController);
    fields("ribbon", ribbonImage);
    fields("redRibbonSprite", redRibbonSprite);
    fields("purpleRibbonSprite", purpleRibbonSprite);
    fields("tryCatAnimator", tryCatAnimator);
    fields("retryButton", retryButton);
    fields("retryButtonMiddle", retryButtonMiddle);
    fields("watchAdButton", watchAdButton);
}

void LevelFailedPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("RetryButtonOnClick", Bind(&LevelFailedPopup::RetryButtonOnClick));
    fields.Handle("WatchAdButtonOnClick", Bind(&LevelFailedPopup::WatchAdButtonOnClick));
}

void LevelFailedPopup::Initialize() {
    // Listens until the popup is destroyed, not just while it is open, so the handler has to check
    // for that.
    _subscriptions.Add<LevelFailContinueEvent>(Bind(&LevelFailedPopup::OnLevelFailContinue));
}

void LevelFailedPopup::Open() {
    Popup::Open();
    _view.tryCatAnimator->Play("Cat_Entrence");
    // A subclass that answers false gets no buttons switched on here.
    if (IsAnswerableWhileOpening())
        SetButtonsInteractable(true);
}

void LevelFailedPopup::Refresh() {
    // Without a video the only retry button is the middle one; with a video the other retry button
    // stands beside the watch button. The two retry buttons are never shown together.
    const bool offersVideo = _properties.popupType == LevelFailedPopupType::TWOBUTTON;
    _view.retryButtonMiddle->SetActive(!offersVideo);
    _view.retryButton->SetActive(offersVideo);
    _view.watchAdButton->SetActive(offersVideo);

    const bool isHard = _properties.isHardLevel;
    _view.ribbonImage->sprite = isHard ? _view.purpleRibbonSprite : _view.redRibbonSprite;
    _view.ribbonTextController->SetRibbonTextMaterial(isHard ? TextMaterial::OUTLINEINNERSHADOWPURPLE
                                                             : TextMaterial::OUTLINEINNERSHADOWRED);
}

void LevelFailedPopup::RetryButtonOnClick() {
    // Closed first, so the popup is already on its way out when the retry action starts the level
    // again.
    CloseSelf();
    _properties.retryAction();
}

// The other kinds of game continue from popups of their own.
void LevelFailedPopup::OnLevelFailContinue() {
    if (IsOpen())
        CloseSelf();
}

} // namespace lanternook
