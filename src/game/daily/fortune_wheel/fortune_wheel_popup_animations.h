#pragma once

#include "game/daily/fortune_wheel/fortune_wheel_popup.h"

namespace lanternook {

/// The wheel comes first, then the ribbon, then the spin button.
class FortuneWheelPopupOpeningAnimation final : public IAnimation {
public:
    explicit FortuneWheelPopupOpeningAnimation(FortuneWheelPopupView view) : _view(std::move(view)) {}

    void Prepare() override;
    void Animate() override;

private:
    FortuneWheelPopupView _view;
};

/// The opening, backwards.
class FortuneWheelPopupClosingAnimation final : public IAnimation {
public:
    explicit FortuneWheelPopupClosingAnimation(FortuneWheelPopupView view) : _view(std::move(view)) {}

    void Prepare() override;
    void Animate() override;

private:
    FortuneWheelPopupView _view;
};

/// Now and then a shine runs round the wheel's rim: after a rest of three to five seconds, and then a second more.
class FortuneWheelFrameGlowAnimation final : public IAnimation {
public:
    explicit FortuneWheelFrameGlowAnimation(Ref<ShineEffect> shine) : _shine(std::move(shine)) {}

    void Prepare() override;
    void Animate() override;
    void KillSequence() { _sequence.Kill(); }

private:
    void Shine();

    Ref<ShineEffect> _shine;
    TweenHandle _sequence;
};

} // namespace lanternook
