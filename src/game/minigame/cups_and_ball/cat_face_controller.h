#pragma once

#include "engine/ui/image.h"

#include <array>

namespace lanternook {

enum class BoxCatMoodStatus { HAPPY, SAD, SARCASTIC };

/// The eyes of the cat in the box, which carry its mood.
class CupsAndBallCatFaceController final : public Component {
public:
    void SetCatOpenedEyes(BoxCatMoodStatus mood);
    void SetCatClosedEyes(BoxCatMoodStatus mood);
    /// Blinks every two to `longestPause` whole seconds, until it is stopped or switched off.
    void StartBlinking(BoxCatMoodStatus mood, int longestPause);
    void StopBlinking() { StopRoutines(); }

    void Describe(Fields& fields) override;

private:
    struct Eyes {
        Sprite opened;
        Sprite closed;
    };

    Eyes& EyesOf(BoxCatMoodStatus mood) { return _eyes.at(static_cast<std::size_t>(mood)); }
    Routine Blink(BoxCatMoodStatus mood, int longestPause);

    Ref<Image> _catEyesImage;
    std::array<Eyes, 3> _eyes;
};

} // namespace lanternook
