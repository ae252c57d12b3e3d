/*
 * Runs two questions in one popup: the first stage offers a retry or a video, and closing it leads
 * to a second stage that asks again. Moving between them plays the closing and opening animations
 * without closing the popup, so its properties stay in force. Only closing the second stage runs
 * the give-up action.
 */
#include "game/level_ui/fail/two_stage_fail_popup.h"

#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "game/foundation/language/font_manager.h"

namespace lanternook {

void TwoStageFailPopupView::Describe(Fields& fields) {
    fields("firstStage", firstStage);
    fields("secondStage", secondStage);
    fields("topCatImage", topCatImage);
    fields("ribbonText", headerText);
    fields("contextText", contextText);
    fields("firstWatchText", firstWatchText);
    fields("secondWatchText", secondWatchText);
}

void TwoStageFailPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("RetryButtonOnClick", Bind(&TwoStageFailPopup::RetryButtonOnClick));
    fields.Handle("WatchButtonOnClick", Bind(&TwoStageFailPopup::WatchButtonOnClick));
    fields.Handle("CloseButtonOnClick", Bind(&TwoStageFailPopup::CloseButtonOnClick));
}

// The stage kept here decides what the close button does next. The top cat belongs to the first
// stage, though it is switched separately from that stage's node.
void TwoStageFailPopup::ShowStage(FailPopupStage stage) {
    _stage = stage;
    const bool isFirst = stage == FailPopupStage::FIRST;
    _view.firstStage->SetActive(isFirst);
    _view.topCatImage->SetActive(isFirst);
    _view.secondStage->SetActive(!isFirst);
    if (isFirst)
        SetFirstPopupProperties();
    else
        SetSecondPopupProperties();
}

void TwoStageFailPopup::SetFirstPopupProperties() {
    _view.headerText->SetKey("timeIsUpKey");
    _view.contextText->SetKey("dailyFirstFailPopupInfoKey");
    // With 30 extra seconds this reads "+30" and then the localized word; the second stage puts
    // the same "+30" inside a localized phrase.
    _view.firstWatchText->SetText(Format("+{} {}", _properties.extraDuration, Localization::Get("secondKey")));
}

void TwoStageFailPopup::SetSecondPopupProperties() {
    _view.headerText->SetKey("areYouSureKey");
    _view.contextText->SetText(LocalizeWith("dailySecondFailPopupInfoKey", _properties.foundCatCount));
    _view.secondWatchText->SetText(LocalizeWith("extraSecondKey", Format("+{}", _properties.extraDuration)));
}

void TwoStageFailPopup::RetryButtonOnClick() {
    CloseSelf();
    _properties.retryAction();
}

void TwoStageFailPopup::WatchButtonOnClick() {
    // The popup does not close itself here but hands over the means to do so, so a video that does
    // not pay leaves the player with the same choices.
    _properties.watchAction(Bind([this] { CloseSelf(); }));
}

void TwoStageFailPopup::CloseButtonOnClick() {
    if (_stage == FailPopupStage::FIRST) {
        // Locked until the second stage has come in, so that a second press during the change
        // cannot close that stage unseen.
        SetButtonsInteractable(false);
        _animations.closingAnimation->Play(Bind(&TwoStageFailPopup::OpenSecondPopup));
    } else {
        CloseSelf();
        _properties.closeAction();
    }
}

void TwoStageFailPopup::OpenSecondPopup() {
    // The contents are swapped between the two animations, while the popup is out of sight.
    ShowStage(FailPopupStage::SECOND);
    _animations.openingAnimation->Play(Bind([this] { SetButtonsInteractable(true); }));
}

} // namespace lanternook
