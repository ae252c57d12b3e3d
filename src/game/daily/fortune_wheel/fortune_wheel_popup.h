#pragma once

#include "game/daily/fortune_wheel/fortune_wheel.h"
#include "game/daily/fortune_wheel/fortune_wheel_lights.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

struct FortuneWheelPopupView {
    /// All but the dimmed backdrop.
    Ref<Node> content;
    Ref<FortuneWheel> fortuneWheel;
    Ref<FortuneWheelLights> lights;
    Ref<ZorlaTMPText> spinButtonText;
    Ref<ZorlaTMPText> spinButtonTimerText;
    Ref<Node> spinButtonAdIcon;
    Ref<Node> disabledSpinButton;
    Ref<Node> dots;
    /// Hidden.
    Ref<Node> dotTemplate;

    void Describe(Fields& fields);
};

struct FortuneWheelPopupProperties {
    Action closeAction;
    Delegate<void(std::string)> showToast;
};

/// Spends the day's spins, the free ones first, and pays what the wheel stops on. Its buttons are dead from the moment
/// a spin is earned until the prize has flown.
class FortuneWheelPopup final : public Popup<FortuneWheelPopupView, FortuneWheelPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnClosingAnimationComplete() override { _properties.closeAction(); }
    void OnUpdate() override;

    void SetSpinButtonProperties() const;
    void SetCountdown() const;
    void SetSpinButtonIndicators() const;
    void SpinButtonClicked();
    void OnVideoPaid();
    void RotateAction(bool isFreeSpin);
    void OnRotateFinished(int slice, bool isFreeSpin);

    SecondTicker _ticker;
};

} // namespace lanternook
