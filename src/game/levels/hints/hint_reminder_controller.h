#pragma once

#include "game/levels/modules/level_controller.h"

namespace lanternook {

/// Nudges a player who has found nothing for a while: again and again with a small reminder, and near the end of a
/// level once with an animated one.
class HintReminderController final : public LevelController {
public:
    explicit HintReminderController(const GameLogicModuleProperties& properties);

private:
    void Restart(bool isTimerActive);
    void LeftLastCat(const LastCatEventParameter& progress);
    void ResetAnimatedReminder();
    void CheckHintReminder(float deltaTime);
    bool IsAnimatedReminderArmed() const;

    bool _isTimerActive = false;
    bool _isLastCat = false;
    float _secondsToReminder = 0;
    /// Empty once it has been shown.
    std::optional<float> _secondsToAnimatedReminder;
};

} // namespace lanternook
