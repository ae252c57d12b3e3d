/*
 * Defines the events for a popup's opening and closing, with their parameters; only the opening
 * one tells which popup it was.
 */
#pragma once

#include "game/foundation/events/event_key.h"

namespace lanternook {

/// The popups that analytics tells apart.
enum class PopupType {
    // Also reported for a popup class that has no value of its own here.
    None,
    // Popup class names are parsed into these names, so the spelling matters.
    SettingsPopup,
    CollectionPopup,
    CatInfoPopup,
    RewardClaimPopup,
    DailyRewardClaimPopup,
    LevelFailPopup,
    DailyFailPopup,
    DailyIntroductionPopup,
    NoConnectionPopup,
    NoAdPopup,
    AllLevelFinishPopup,
    NewLevelsPopup,
    RateUsPopup,
    DailyQuestPopup,
    RocketIntroductionPopup,
};

struct PopupOpenedEventParameters {
    PopupType popupType = PopupType::None;
    bool isFullscreen = false;
};
struct PopupOpenedEvent : EventKey<PopupOpenedEventParameters> {};

struct PopupClosedEventParameters {
    bool isFullscreen = false;
};
struct PopupClosedEvent : EventKey<PopupClosedEventParameters> {};

} // namespace lanternook
