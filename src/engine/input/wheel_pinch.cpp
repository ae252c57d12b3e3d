#include "engine/input/wheel_pinch.h"

#include "engine/core/time.h"

namespace lanternook {
namespace {

constexpr float ZoomPerNotch = 0.12f;
/// The game zooms by the fingers' travel times this, times the frame's length.
constexpr float PinchSensitivity = 0.1f;
/// The time constant with which a notch is played out.
constexpr float Smoothing = 0.06f;
constexpr float SmallestTurn = 0.01f;
/// How long the fingers stay down for another notch.
constexpr float Linger = 0.1f;
/// The game winds a pinch up over the two frames after it.
constexpr int FramesBetweenPinches = 2;

// Fingers that will spread land close to the pointer, as the zoom lesson demands. Those that will close need room, and
// find it off the screen.
constexpr float NarrowestGap = 20;
constexpr float GapToSpread = 100;
constexpr float GapToClose = 12000;

constexpr int FirstFingerId = 1000;

} // namespace

void WheelPinch::Turn(Vec2 pointer, float notches) {
    _pointer = pointer;
    _notches += notches;
}

void WheelPinch::CutShort() {
    _notches = 0;
    _restTime = Linger;
}

void WheelPinch::Step() {
    if (Time::Delta() <= 0)
        _notches = 0;

    if (_isListed && _touches[0].phase == TouchPhase::Canceled) {
        _isListed = false;
        _framesToWait = FramesBetweenPinches;
    }
    if (_framesToWait > 0)
        --_framesToWait;
    else if (!_isListed)
        Begin();
    else if (_notches != 0)
        Spread(Time::Delta());
    else
        Place((_restTime += Time::Delta(Clock::Real)) < Linger ? TouchPhase::Stationary : TouchPhase::Canceled);
}

void WheelPinch::Begin() {
    if (_notches == 0)
        return;
    _isListed = true;
    _gap = _notches > 0 ? GapToSpread : GapToClose;
    Place(TouchPhase::Began);
}

void WheelPinch::Spread(float seconds) {
    const float share = std::abs(_notches) < SmallestTurn ? _notches : _notches * (1 - std::exp(-seconds / Smoothing));
    const float gap = _gap + share * ZoomPerNotch / (PinchSensitivity * seconds);
    if (gap < NarrowestGap)
        return Place(TouchPhase::Canceled);
    _gap = gap;
    _notches -= share;
    _restTime = 0;
    Place(TouchPhase::Moved);
}

void WheelPinch::Place(TouchPhase phase) {
    for (int i = 0; i < 2; ++i) {
        const Vec2 position = _pointer + Vec2{0, i == 0 ? -_gap : _gap} / 2;
        const Vec2 delta = phase == TouchPhase::Began ? Vec2{} : position - _touches[i].position;
        _touches[i] = {FirstFingerId + i, phase, position, delta};
    }
}

} // namespace lanternook
