#pragma once

#include "engine/render/sprite.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

class Image;

/// The mini-game event's button, on the home screen and at a level's end: hidden on a day without a game, locked
/// below its level and until the player has met it, and otherwise open until midnight with the plays left on its badge.
class MiniGameEventButton final : public Component {
public:
    /// Takes up a new day, if it is one, and brings the look up to date.
    void Initialize();
    void SetButtonProperties();
    void SetBottomCounterText();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void UpdateTimerFunction();

    Ref<Image> _buttonBGImage;
    Ref<Image> _buttonIconImage;
    Ref<Image> _buttonBelowBGImage;
    Sprite _enabledButtonBG;
    Sprite _disabledButtonBG;
    Sprite _enabledButtonIcon;
    Sprite _disabledButtonIcon;
    Sprite _disabledButtonBelowBG;
    Sprite _finishedButtonBelowBG;
    Ref<ZorlaTMPText> _counterText;
    Ref<ZorlaTMPText> _bottomButtonInfoText;
    Ref<Node> _tickGameObject;
    Ref<Node> _lockGameObject;
    Ref<Node> _dailyCounterObject;
    Ref<ZorlaTMPText> _dailyCounterText;
    bool _isMenuItem = false;

    SecondTicker _ticker;
};

} // namespace lanternook
