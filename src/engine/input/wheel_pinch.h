#pragma once

#include "engine/input/input.h"

#include <array>

namespace lanternook {

/// Plays turns of the wheel as two fingers that spread or close about the pointer. They land together and are cancelled
/// together, so the game never sees one alone and cannot take them for a tap or a swipe.
class WheelPinch {
public:
    void Turn(Vec2 pointer, float notches);
    /// Drops what is left of the turn, so that the fingers lift at the next step.
    void CutShort();
    /// The fingers are down, or the game is still winding their pinch up.
    bool IsBusy() const { return _isListed || _framesToWait > 0; }
    /// Moves the fingers on by a frame.
    void Step();

    Vec2 Pointer() const { return _pointer; }
    /// Two, or none.
    std::span<const Touch> Touches() const { return std::span(_touches).first(_isListed ? _touches.size() : 0); }

private:
    void Begin();
    void Spread(float seconds);
    void Place(TouchPhase phase);

    std::array<Touch, 2> _touches;
    bool _isListed = false;
    Vec2 _pointer;
    /// Not yet played.
    float _notches = 0;
    float _gap = 0;
    float _restTime = 0;
    int _framesToWait = 0;
};

} // namespace lanternook
