#pragma once

#include "game/foundation/widgets/zorla_button.h"
#include "game/minigame/cups_and_ball/box_animations.h"
#include "game/minigame/cups_and_ball/cat_face_controller.h"

namespace lanternook {

enum class BoxLocation { LEFT, RIGHT, MID };

/// How a cat comes out of its box.
struct CatEntrance {
    BoxCatMoodStatus mood = BoxCatMoodStatus::HAPPY;
    float delay = 0;
    /// Without words there is no balloon.
    std::string words = {};
    float balloonDelay = 0;
};

/// One of the three boxes. Its cat travels with it, and it counts as open or closed from the start of the motion.
class CupsAndBallBox final : public Component {
public:
    /// Shows the cat at the start of a run, if it is in this box.
    void InitializeBox(bool isBalloonActive);
    void CatAppearAnimation(const CatEntrance& entrance, const Action& onComplete = nullptr);
    void CatDisappearAnimation(const Action& onComplete);
    void OpenBoxAnimation(float delay);
    void CloseBoxAnimation(const Action& onComplete);
    void CatTutorialBalloonAnimation(std::string words);

    void BoxSuccessAnimation(const Action& onComplete);
    void BoxFailAnimation(const Action& onComplete);
    void BoxJumpAnimation(const Action& onComplete) { CupsAndBallBoxJumpAnimation(_ui).OnComplete(onComplete); }
    void OpenPressTutorial() const { _ui.pressTutorial->Show(); }
    void ClosePressTutorial() const { _ui.pressTutorial->Hide(); }

    bool IsOpened() const { return _isOpened; }
    void Describe(Fields& fields) override;

    Ref<ZorlaButton> button;
    BoxLocation location = BoxLocation::MID;
    bool haveCat = false;

private:
    void OnCatAppeared(const CatEntrance& entrance);

    CupsAndBallBoxMonoUIProperties _ui;
    Ref<CupsAndBallCatFaceController> _face;
    bool _isOpened = false;
    TweenHandle _idle;
    TweenHandle _balloon;
};

using CupsAndBallBoxes = std::array<Ref<CupsAndBallBox>, 3>;

} // namespace lanternook
