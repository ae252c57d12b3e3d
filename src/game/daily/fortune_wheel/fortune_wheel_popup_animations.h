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

    void Animate() override;

private:
    FortuneWheelPopupView _view;
};

} // namespace lanternook
