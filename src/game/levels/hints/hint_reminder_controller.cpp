/*
 * Counts down to two reminders on each frame and announces them as events. Level events start and
 * stop both through Restart. The small reminder winds itself up again after firing, while the
 * animated one stays empty until ResetAnimatedReminder, which finds and hint presses also call.
 */
#include "game/levels/hints/hint_reminder_controller.h"

#include "game/foundation/remote/remote_values.h"
#include "game/level_ui/onboarding/tutorial_manager.h"
#include "game/levels/events/hint_events.h"

namespace lanternook {
namespace {

/// Before the first reminder, and between those for the last cat.
constexpr float ShortWait = 10;
// Between small reminders while the last-cat flag is not set.
constexpr float LongWait = 30;

} // namespace

HintReminderController::HintReminderController(const GameLogicModuleProperties& properties)
    : LevelController(properties) {
    const Action start = Bind(&HintReminderController::Restart, true);
    const Action stop = Bind(&HintReminderController::Restart, false);
    On<LevelCreatedEvent>(start);
    OnLocal<FailLevelContinueEvent>(start);
    OnAnyCompletion(stop);
    OnAnyFailure(stop);
    On<GoBackHomeEvent>(stop);
    OnLocal<LastCatEvent>(Bind(&HintReminderController::LeftLastCat));
    OnAnyFind(Bind(&HintReminderController::ResetAnimatedReminder));
    On<OnHintButtonClickedEvent>(Bind(&HintReminderController::ResetAnimatedReminder));
    OnEveryFrame(Bind(&HintReminderController::CheckHintReminder));
}

// Stopping resets the same values as starting, so nothing of the old countdown is left for the
// next level.
void HintReminderController::Restart(bool isTimerActive) {
    _isTimerActive = isTimerActive;
    _isLastCat = false;
    _secondsToReminder = ShortWait;
    ResetAnimatedReminder();
}

// Switches the timer on as well, and begins a new short wait whatever the flag says.
void HintReminderController::LeftLastCat(const LastCatEventParameter& progress) {
    _isTimerActive = true;
    _isLastCat = progress.isLastCat;
    _secondsToReminder = ShortWait;
}

void HintReminderController::ResetAnimatedReminder() {
    GlobalBus().Fire<HintAnimatedReminderResetEvent>();
    _secondsToAnimatedReminder = static_cast<float>(Remote().HintReminderConfig.AnimationStartDelay);
}

void HintReminderController::CheckHintReminder(float deltaTime) {
    // Onboarding pauses both countdowns without resetting them.
    if (!_isTimerActive || State().IsOpeningOrOnboarding() || TutorialManager::IsOnboardingTutorialInProgress())
        return;

    _secondsToReminder -= deltaTime;
    if (_secondsToReminder <= 0) {
        // Undisturbed, reminders come after about 10, 40 and 70 seconds, or after 10, 20 and 30
        // for the last cat.
        _secondsToReminder = _isLastCat ? ShortWait : LongWait;
        GlobalBus().Fire<HintReminderEvent>();
    }

    // Time counts towards the animated reminder only while it is armed.
    if (!_secondsToAnimatedReminder || !IsAnimatedReminderArmed())
        return;
    *_secondsToAnimatedReminder -= deltaTime;
    if (*_secondsToAnimatedReminder <= 0) {
        // Emptied before the event is fired, so a delay set by one of its handlers would be kept.
        _secondsToAnimatedReminder.reset();
        GlobalBus().Fire<HintAnimatedReminderEvent>();
    }
}

bool HintReminderController::IsAnimatedReminderArmed() const {
    const HintReminderConfig& config = Remote().HintReminderConfig;
    // With a LastCatCount of 3, it is armed while 3 or fewer cats are left and one of them can
    // still be hinted.
    return config.IsActive && _levelInfo && _levelInfo->CatsLeft() <= config.LastCatCount &&
           _levelInfo->HasAvailableCat();
}

} // namespace lanternook
