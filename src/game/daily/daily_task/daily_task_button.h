#pragma once

#include "game/daily/goal_views.h"
#include "game/home/feature_button/feature_button_animations.h"
#include "game/home/feature_button/gain_flight_animation.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

/// The look of the daily task's button: locked, counting down, claimable or done. It shows the progress that the player
/// has seen, which only a gain brings up to date at a level's end.
class DailyTaskButton final : public Component {
public:
    void Initialize();
    /// On the home screen, having reached the starting level counts as being introduced to the tasks.
    void MenuInitialize();
    void SetButtonProperties();
    /// Flies in an icon for each mission that has moved on, and calls `onProgress` on the way. False if there is none.
    bool DailyTaskGainAnimation(const Action& onProgress);
    void DailyLevelCompleteAction() { DailyTaskGainAnimation(nullptr); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _idleMotion.Start(*_iconShineEffect); }
    void OnDisable() override { _idleMotion.Stop(); }
    void OnUpdate() override;
    void FinishGain();
    void LightIndicator();

    Ref<Image> _buttonBGImage;
    Ref<Image> _buttonIconImage;
    Ref<ShineEffect> _iconShineEffect;
    Ref<Node> _indicatorObject;
    Ref<Node> _doneObject;
    Ref<Node> _lockGameObject;
    Ref<Node> _animationButtonParticle;
    ButtonStrip _strip;
    GainFlightView _gain;
    bool _isMenuItem = false;

    IconIdleMotion _idleMotion;
    SecondTicker _ticker;
};

} // namespace lanternook
