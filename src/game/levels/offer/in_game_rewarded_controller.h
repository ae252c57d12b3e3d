#pragma once

#include "game/foundation/remote/level_parameters.h"
#include "game/levels/modules/level_controller.h"

namespace lanternook {

enum class InGameRewardedButtonStatus {
    NONE,
    APPEARTIME, ///< Waits for its time.
    CATFOUND,   ///< Waits until few cats are left.
    APPEARED,
    DISAPPEARED,
    STREAK, ///< Comes with the level's start.
};

/// Runs the offer of hints for a video: whether a level has it, when its button comes and goes, and what it pays. The
/// interface draws the button from the events fired here. As it stands it serves normal levels.
class InGameRewardedController : public LevelController {
public:
    /// It stays off for the whole run unless both the remote switch and `isAllowed` are on now.
    explicit InGameRewardedController(const GameLogicModuleProperties& properties, bool isAllowed = true);

protected:
    /// Brings on a variant that comes with the level's start.
    virtual void OfferAtLevelStart() { AppearAfterOpening(0); }
    /// Waits out the opening, the rockets and `extraSeconds`, and gives way to the rockets' tutorial altogether.
    void AppearAfterOpening(float extraSeconds);
    void Appear();
    void ContinueTimer() { _isTimerActive = true; }

private:
    using Status = InGameRewardedButtonStatus;

    /// How one type of offer behaves.
    struct Variant {
        bool isTimed = false;
        bool returns = true;
        /// Each claim pays one hint more than the last.
        bool isStreak = false;
        bool comesWithLevel = false;
    };
    static Variant VariantOf(InGameRewardedType type);

    void OnLevelCreate(const LevelCreatedEventParameters& level);
    void Withdraw();
    void Enter(Status status, int seconds = 0);
    bool IsBelowStreakLimit() const { return _streakCount < _settings.streakCount; }
    Routine AppearAfter(float seconds);
    void OnFindCounted();
    void CheckAppearTime(float deltaTime);
    void CountDown();
    void Disappear();

    void OnButtonClicked();
    void Pay();
    void OnPaid(bool staysForMore);

    const InGameRewardedRemoteConfigParameter _settings;
    const Variant _variant = VariantOf(_settings.inGameRewardedType);

    Status _status = Status::NONE;
    /// Until the status runs out, for those that do.
    float _secondsLeft = 0;
    int _lastCatAmount = 0;
    bool _isTimerActive = false;
    bool _isReminded = false;
    /// Survives a retry.
    int _streakCount = 0;
    RoutineHandle _delayedAppearance;
};

} // namespace lanternook
