#pragma once

#include "game/minigame/cups_and_ball/cups_and_ball_box.h"

namespace lanternook {

/// Moves the three boxes as a group, and keeps each one's `location` true to where it stands. Which box is in front
/// is a matter of their order as siblings, so popups always cover them.
class BoxMovementController final : public Component {
public:
    /// The boxes come in from the left, to the places that they start from.
    Sequence SlideIn();
    /// Out to the right, and in again.
    void CupsAndBallBoxesDisappearAppearAnimation(const Action& onComplete);
    /// One box passes in front of the other. Ignored while a swap is running.
    void MoveBoxes(BoxLocation first, BoxLocation second, float duration, const Action& onComplete);
    /// Each box jumps in turn.
    void CupsAndBallBoxesMoveAnimation(const Action& onComplete);
    /// Every box twitches now and then, so that none gives the cat away.
    void CupsAndBallsBoxVibrateAnimation();
    void StopVibrating();

    CupsAndBallBox& GetBoxFromLocation(BoxLocation location) const;
    void Describe(Fields& fields) override;

    /// In the order that they start in, from the left.
    CupsAndBallBoxes boxes;

private:
    void ShakeBoxes();

    bool _isAnimating = false;
    TweenHandle _vibration;
    TweenHandle _shakes;
};

} // namespace lanternook
