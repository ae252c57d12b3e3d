#pragma once

// What the in-level interface, its popups and the tutorials tell each other.

#include "game/foundation/events/event_key.h"

namespace lanternook {

struct DailyIntroductionPopupOpenedEvent : EventKey<> {};
struct DailyTaskPopupOpenedEvent : EventKey<> {};
struct HardLevelEventPopupOpenedEvent : EventKey<> {};

/// The level end's buttons wait while the weekly event's button shows its gain.
struct LevelEndLockButtonsEvent : EventKey<> {};
struct LevelEndUnlockButtonsEvent : EventKey<> {};

struct LevelFinishRibbonAppearedEvent : EventKey<> {};

struct LevelFinishAnimationEndEventParameter {
    bool isNormalGame = true;
};
/// Also fired when a daily or an event level is left.
struct LevelFinishAnimationEndEvent : EventKey<LevelFinishAnimationEndEventParameter> {};

/// The stored setting has been switched.
struct NightModeChangedEvent : EventKey<> {};

struct WrongMoveTutorialOpenedEvent : EventKey<> {};
struct WrongMoveTutorialClosedEvent : EventKey<> {};
struct ObjectiveScrollTutorialReadyForInputEvent : EventKey<> {};
/// The player has scrolled the goal strip, as the tutorial asked.
struct ObjectiveScrollEvent : EventKey<> {};

} // namespace lanternook
