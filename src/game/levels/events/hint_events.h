#pragma once

// Hints, their reminders, and the hint offer that appears during a level.

#include "engine/core/object.h"
#include "game/foundation/events/event_key.h"
#include "game/levels/modules/game_state.h"

namespace lanternook {

class Cat;
class HintButton;
class LevelInfo;
enum class InGameRewardedType;

struct OnHintButtonClickedEventParameters {
    Ref<HintButton> hintButton;
};
struct OnHintButtonClickedEvent : EventKey<OnHintButtonClickedEventParameters> {};
/// The player has no hints left, and the popup that sells them should open.
struct OnHintPopupButtonClickedEvent : EventKey<> {};

struct OnHintLoadEventProperties {
    Ref<Cat> cat;
    Ref<LevelInfo> levelInfo;
};
/// A cat was restored as hinted, and needs its marker back.
struct OnHintLoadEvent : EventKey<OnHintLoadEventProperties> {};

struct HintUsedEventParameters {
    Ref<Cat> hintedCat;
    /// DAILY or NORMAL.
    GameType gameType = GameType::NORMAL;
};
struct HintUsedEvent : EventKey<HintUsedEventParameters> {};

struct HintTargetChosenEventParameters {
    Ref<Cat> cat;
};
/// On a level's own bus, as soon as a hint that has been paid for knows its cat, which is stored as hinted then.
struct HintTargetChosenEvent : EventKey<HintTargetChosenEventParameters> {};

struct HintReminderEvent : EventKey<> {};
struct HintAnimatedReminderEvent : EventKey<> {};
struct HintAnimatedReminderResetEvent : EventKey<> {};

/// The level end's reward bar starts to fill.
struct ProgressBarFillAnimationStarted : EventKey<> {};
struct LevelEndHintRewardGrantedEvent : EventKey<> {};
struct LevelEndHintRewardNotGrantedEvent : EventKey<> {};

/// At every level's creation.
struct InGameRewardedInitializeEvent : EventKey<> {};

struct InGameRewardedAppearEventParameter {
    InGameRewardedType inGameRewardedType{};
    int streakCount = 0;
    bool isTimerAvailable = true;
};
struct InGameRewardedAppearEvent : EventKey<InGameRewardedAppearEventParameter> {};

struct InGameRewardedButtonCountdownEventParameter {
    float totalTime = 0;
    float remainingTime = 0;
};
/// Every frame, while a timed offer counts down.
struct InGameRewardedButtonCountdownEvent : EventKey<InGameRewardedButtonCountdownEventParameter> {};
/// Once, when less than a fifth of the offer's time is left.
struct InGameRewardedReminderEvent : EventKey<> {};
/// The offer has timed out.
struct InGameRewardedDisappearEvent : EventKey<> {};
/// Its button has left the screen.
struct InGameRewardedExitEvent : EventKey<> {};
struct OnInGameRewardedButtonClicked : EventKey<> {};

struct InGameRewardedAnimationEventParameters {
    bool isStreakVariant = false;
    /// Runs when the hints have landed.
    Action onCompleteAction;
    /// Makes the offer leave.
    Action disappearAction;
    /// How many hints are shown flying.
    int animationObjectCount = 0;
};
/// The offer's video has paid.
struct InGameRewardedAnimationEvent : EventKey<InGameRewardedAnimationEventParameters> {};

} // namespace lanternook
