/*
 * Fills in the two stages of an event level's fail popups by extending the steps of
 * TwoStageFailPopup: the track at each refresh, the cat and its question at the second stage.
 * HardLevelEventFailPopup puts its own texts on top and closes itself on LevelFailContinueEvent,
 * while HardLevelEventTimeFailPopup adds nothing to the shared behaviour.
 */
#include "game/collection_event/hard_level_event/popups/hard_level_event_fail_popups.h"

#include "game/collection_event/hard_level_event/popups/event_track.h"
#include "game/home/rewards/track/reward_track_view.h"
#include "game/levels/events/level_events.h"

namespace lanternook {

const ComponentTypes<HardLevelEventFailPopup, HardLevelEventTimeFailPopup> Types;

void EventFailPopup::Describe(Fields& fields) {
    TwoStageFailPopup::Describe(fields);
    fields("rewardTrack", _rewardTrack);
    fields("catImage", _catImage);
}

void EventFailPopup::Refresh() {
    TwoStageFailPopup::Refresh();
    ShowEventTrack(*_rewardTrack);
}

void EventFailPopup::SetSecondPopupProperties() {
    TwoStageFailPopup::SetSecondPopupProperties();
    _view.contextText->SetKey("hardLevelEventAreYouSurePopupInfoKey");
    _catImage->sprite = EpicCatSprite();
}

void HardLevelEventFailPopup::Initialize() {
    _subscriptions.Add<LevelFailContinueEvent>(Bind([this] {
        // The subscription lasts from here until OnDestroy, so the event can also arrive while the
        // popup is not open.
        if (IsOpen())
            CloseSelf();
    }));
}

void HardLevelEventFailPopup::SetFirstPopupProperties() {
    _view.headerText->SetKey("hardLevelEventFailPopupHeaderKey");
    _view.contextText->SetKey("hardLevelEventFailPopupInfoKey");
    _view.firstWatchText->SetKey("watchKey");
}

void HardLevelEventFailPopup::SetSecondPopupProperties() {
    EventFailPopup::SetSecondPopupProperties();
    _view.secondWatchText->SetKey("watchKey");
}

} // namespace lanternook
