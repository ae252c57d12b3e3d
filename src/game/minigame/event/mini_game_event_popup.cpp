/*
 * Offers the day's plays and takes one off the count before the game starts. `Refresh` fills in
 * the texts and derives the play button and its indicators from the manager's counts. A press then
 * shows a toast, spends a free play at once, or asks for a rewarded video whose callback spends a
 * video play. Both ways of playing end in `Play`, which closes the popup and runs the opener's
 * action.
 */
#include "game/minigame/event/mini_game_event_popup.h"

#include "engine/text/localization.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/toast_message.h"
#include "game/minigame/event/mini_game_event_manager.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

using Manager = MiniGameEventManager;

const ComponentTypes<MiniGameEventPopup> Types;

/// The video icon takes room at the left of the caption.
constexpr float AdIconLeftInset = -10;

} // namespace

void MiniGameEventPopupView::Describe(Fields& fields) {
    fields("headerText", headerText);
    fields("contextText", contextText);
    fields("playButtonText", playButtonText);
    fields("closeButton", closeButton);
    fields("playButton", playButton);
    fields("playButtonIndicator", playButtonIndicator);
    fields("playButtonIndicatorParent", playButtonIndicatorParent);
    fields("playButtonAdIcon", playButtonAdIcon);
    fields("playButtonLayoutGroup", playButtonLayoutGroup);
}

void MiniGameEventPopup::Refresh() {
    _view.headerText->SetText(_properties.headerString);
    _view.contextText->SetText(_properties.contextString);
    SetPlayButtonProperties();
    SetPlayButtonIndicators();
}

void MiniGameEventPopup::SetPlayButtonProperties() const {
    const bool hasPlays = Manager::GetRemainingCount() > 0;
    // With 1 free and 3 video plays, the button offers a free play without the icon. With 0 and 3
    // it shows the icon and the plain play caption. With 0 and 0 this is false as well, so the
    // finished caption stands without an icon.
    const bool needsVideo = hasPlays && !Manager::IsFreePlayAvailable();
    _view.playButtonAdIcon->SetActive(needsVideo);
    _view.playButtonLayoutGroup->SetLocalPosition({needsVideo ? AdIconLeftInset : 0, 0});
    _view.playButtonText->SetKey(!hasPlays ? "finishedKey" : needsVideo ? "playKey" : "freePlayKey");
    _view.playButtonText->SetActive(true);
    // It still answers a press, with the reason that nothing starts.
    _view.playButton->bgImage->sprite = Sprite::Named(hasPlays ? "kit/button_green" : "kit/button_grey");
    _view.playButtonText->SetTextMaterial(hasPlays ? TextMaterial::OUTLINEINNERSHADOWGREEN : TextMaterial::DEFAULT);
}

void MiniGameEventPopup::SetPlayButtonIndicators() {
    // The row gets the day's total and what is left: 1 free and 3 video plays, with one spent,
    // give 4 and 3.
    FortuneWheelSpinButtonIndicator::SetRow(_miniGamePlayButtonIndicatorList, _view.playButtonIndicatorParent,
                                            _view.playButtonIndicator, Manager::GetTotalPlayCount(),
                                            Manager::GetRemainingCount());
}

void MiniGameEventPopup::PlayButtonOnClick() {
    // The counts are read again at the press, not taken from the look that `Refresh` gave the
    // button.
    if (Manager::GetRemainingCount() <= 0) {
        OpenToastMessage();
    } else if (Manager::IsFreePlayAvailable()) {
        Manager::DecreaseMiniGameRemainingFreeSpinCount();
        Play();
    } else {
        // Nothing is spent yet. The play goes only in `OnVideoPaid`, so without that call the
        // count stays as it is and the popup stays open.
        Service<AdManager>().ShowRewardedVideo(Bind(&MiniGameEventPopup::OnVideoPaid),
                                               RewardVideoSourceType::MINIGAME_EVENT);
    }
}

void MiniGameEventPopup::OnVideoPaid() {
    Manager::DecreaseMiniGameRemainingAdSpinCount();
    Play();
}

// The play must already be off the count here, because the opener's action redraws its button from
// it.
void MiniGameEventPopup::Play() {
    CloseSelf();
    _properties.playAction();
}

void MiniGameEventPopup::OpenToastMessage() const {
    // The toast is given the popup's parent, not the popup itself, and points at the play button.
    Service<ToastMessageController>().ShowToastMessage(GetNode().Parent(),
                                                       Localization::Get("miniGameEventToastMessage"),
                                                       _view.playButton->GetNode(), ToastMessageTargetDirection::UP);
}

void MiniGameEventPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("PlayButtonOnClick", Bind(&MiniGameEventPopup::PlayButtonOnClick));
    fields.Handle("CloseButtonOnClick", Bind([this] { CloseSelf(); }));
}

} // namespace lanternook
