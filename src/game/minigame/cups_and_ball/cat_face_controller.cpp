/*
 * Shows a mood by setting one image to the opened or closed eyes of that mood. Blinking is a
 * routine that alternates the two, and starting it stops the routine before it, so two never
 * compete for the image.
 */
#include "game/minigame/cups_and_ball/cat_face_controller.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace lanternook {

const ComponentTypes<CupsAndBallCatFaceController> Types;

void CupsAndBallCatFaceController::SetCatOpenedEyes(BoxCatMoodStatus mood) {
    _catEyesImage->sprite = EyesOf(mood).opened;
}

void CupsAndBallCatFaceController::SetCatClosedEyes(BoxCatMoodStatus mood) {
    _catEyesImage->sprite = EyesOf(mood).closed;
}

void CupsAndBallCatFaceController::StartBlinking(BoxCatMoodStatus mood, int longestPause) {
    StopBlinking();
    StartRoutine(Blink(mood, longestPause));
}

Routine CupsAndBallCatFaceController::Blink(BoxCatMoodStatus mood, int longestPause) {
    while (true) {
        // The upper bound is left out of the draw, hence the + 1: a longestPause of 4 gives 2, 3
        // or 4 seconds.
        co_await Seconds{float(Random::Shared().Int(2, longestPause + 1))};
        // Stopping the routine within the next quarter second leaves the eyes closed until a
        // setter is called.
        SetCatClosedEyes(mood);
        co_await Seconds{0.25f};
        SetCatOpenedEyes(mood);
    }
}

void CupsAndBallCatFaceController::Describe(Fields& fields) {
    using enum BoxCatMoodStatus;
    fields("catEyesImage", _catEyesImage);
    fields("openedEyes", EyesOf(HAPPY).opened);
    fields("closedEyes", EyesOf(HAPPY).closed);
    fields("puppyEyes", EyesOf(SAD).opened);
    fields("closedPuppyEyes", EyesOf(SAD).closed);
    fields("sarcasticEyes", EyesOf(SARCASTIC).opened);
    fields("closedSarcasticEyes", EyesOf(SARCASTIC).closed);
}

} // namespace lanternook
