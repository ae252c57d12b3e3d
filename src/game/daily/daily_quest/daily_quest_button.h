#pragma once

#include "game/daily/goal_views.h"
#include "game/home/feature_button/gain_flight_animation.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

/// The look of the daily quest's button: today's goal, a ring for the way to the next reward, and a countdown or a call
/// to claim. It shows the progress that the player has seen, which only a gain brings up to date at a level's end. It
/// is hidden while there is nothing to win.
class DailyQuestButton final : public Component {
public:
    void Initialize();
    void SetButtonProperties();
    /// Flies in what has been won since it was last shown, and calls `onProgress` on the way. False if there is
    /// nothing.
    bool DailyQuestGainAnimation(const Action& onProgress);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void SetBottomButtonProperties();
    void FinishGain();
    void LightIndicator();

    Ref<Image> _dailyQuestIcon;
    Ref<Node> _indicatorObject;
    ButtonStrip _strip;
    GainFlightView _gain;
    bool _isMenuItem = false;

    SecondTicker _ticker;
};

} // namespace lanternook
