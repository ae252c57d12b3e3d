#pragma once

#include "game/home/feature_button/feature_button_animations.h"
#include "game/home/feature_button/gain_flight_animation.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

enum class DailyButtonStatus { DISABLED, ENABLED, FINISHED };

/// The look of the daily game's button, on the home screen and at a level's end: locked, open until midnight or solved,
/// with a ring for the way to the next milestone. The ring and the strip show the progress that the player has seen,
/// which a gain brings up to date.
class DailyButton final : public Component {
public:
    void Initialize();
    /// On the home screen, having reached the starting level counts as being introduced to the game.
    void MenuInitialize();
    void SetStatus();
    void SetIndicatorStatus() const;
    /// Celebrates the level just won.
    void DailyLevelCompleteAction();

    DailyButtonStatus Status() const { return _dailyButtonStatus; }
    static int GetStartingLevel();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _idleMotion.Start(*_iconShineEffect); }
    void OnDisable() override { _idleMotion.Stop(); }
    void OnUpdate() override;

    void SetStrip();
    void SetCounter() const;
    void DailyGainAnimation();
    void OnGainLanded();
    void TickAnimation() const;

    Ref<Image> _buttonBGImage;
    Ref<Image> _buttonIconImage;
    Ref<ShineEffect> _iconShineEffect;
    Ref<Image> _buttonBelowBGImage;
    Ref<ZorlaTMPText> _counterText;
    Ref<ZorlaTMPText> _bottomButtonInfoText;
    Ref<Node> _indicatorObject;
    Ref<Node> _timeIconObject;
    Ref<Node> _doneObject;
    Ref<Node> _doneParticleObject;
    Ref<Node> _lockGameObject;
    GainFlightView _gain;

    DailyButtonStatus _dailyButtonStatus = DailyButtonStatus::DISABLED;
    IconIdleMotion _idleMotion;
    SecondTicker _ticker;
};

} // namespace lanternook
