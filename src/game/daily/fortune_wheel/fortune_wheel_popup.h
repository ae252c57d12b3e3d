#pragma once

#include "engine/ui/canvas.h"
#include "game/daily/fortune_wheel/fortune_wheel.h"
#include "game/daily/fortune_wheel/fortune_wheel_events.h"
#include "game/daily/fortune_wheel/fortune_wheel_lights.h"
#include "game/daily/fortune_wheel/fortune_wheel_spin_button_indicator.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

class FortuneWheelFrameGlowAnimation;

struct FortuneWheelPopupView {
    Ref<Node> ribbon;
    Ref<CanvasGroup> ribbonCanvasGroup;
    Ref<Graphic> ribbonText;
    Ref<Graphic> glowImage;
    Ref<Node> closeButton;
    Ref<Node> notificationHolder;
    Ref<ShineEffect> frameShineEffect;
    Ref<Node> spinButton;
    Ref<CanvasGroup> spinButtonCanvasGroup;
    Ref<Node> spinButtonContent;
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
};

/// Spends the day's spins, the free ones first, and pays what the wheel stops on. Its buttons are dead from the moment
/// a spin is earned until the prize has flown.
class FortuneWheelPopup final : public Popup<FortuneWheelPopupView, FortuneWheelPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void Refresh() override;
    void OnOpeningAnimationComplete() override;
    void OnClosingAnimationComplete() override;
    void OnUpdate() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    void SetSpinButtonProperties() const;
    void SetCountdown(int digitWidth) const;
    void SetNotificationButtonStatus();
    void OpenToastMessage(std::string_view key) const;
    void SetSpinButtonIndicators();
    void SpinButtonClicked();
    void OnVideoPaid();
    /// Takes the spin and pays the winner it draws, in one go. Returns the winner.
    int SpendSpin(bool isFreeSpin);
    /// Turns the wheel to a winner that is already paid.
    void RotateAction(bool isFreeSpin, int winner);
    void OnRotateFinished(const FortuneWheelRotateFinishedEventParameter& result);

    std::shared_ptr<FortuneWheelFrameGlowAnimation> _frameGlow;
    std::vector<Ref<FortuneWheelSpinButtonIndicator>> _fortuneWheelSpinButtonIndicatorList;
    Subscriptions _subscriptions;
    SecondTicker _ticker;
};

} // namespace lanternook
