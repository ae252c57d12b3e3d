#pragma once

#include "engine/scene/component.h"
#include "game/foundation/events/event_key.h"
#include "game/home/feature_button/gain_flight_animation.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

class CanvasGroup;

/// The button has shown a gain, and the screen it stands on may open the event's popup.
struct HardLevelEventButtonItemAnimationFinished : EventKey<> {};

/// The weekly event on the home screen and at a level's end: the current tier's fill, and the time left, a claim or a
/// tick. It shows each gain once, and keeps the screen locked while it does.
class HardLevelEventButton final : public Component {
public:
    /// Turns the week over if it is due, and brings the button up to date.
    void Initialize();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetButtonProperties();
    void StartIdleBlinking();
    void StartPepperBobbing();
    void HardLevelEventGainAnimation(int before, int after);
    void Praise();
    void OnGainLanded(int before, int after);
    void FinishGain();

    GainFlightView _gain;
    Ref<Image> _bottomButtonBGImage;
    Sprite _bottomButtonBlueBGSprite;
    Sprite _bottomButtonGreenBGSprite;
    Ref<Image> _catIconImage;
    Sprite _openedEyesCat;
    Sprite _closedEyesCat;
    Ref<ZorlaTMPText> _counterText;
    Ref<ZorlaTMPText> _bottomButtonInfoText;
    Ref<Node> _indicatorObject;
    Ref<Node> _pepperObject;
    Ref<Node> _doneObject;
    Ref<CanvasGroup> _balloon;
    Ref<ZorlaTMPText> _balloonText;
    bool _isMenuButton = false;

    TweenHandle _blinking;
    TweenHandle _pepperBobbing;
    SecondTicker _ticker;
    bool _isShowingGain = false;
};

} // namespace lanternook
