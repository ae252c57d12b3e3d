#pragma once

#include "engine/ui/image.h"

#include <array>

namespace lanternook {

enum class CatFaceType {
    NONE,
    CLOSE_EYES,
    CLOSE_EYES_WITH_SMILE,
    WIDE_EYES,
    WIDE_EYES_WITH_LITTLE_SMILE,
    WIDE_EYES_WITH_BIG_SMILE,
    OPEN_EYES,
    OPEN_EYES_WITH_SMILE,
    OPEN_EYES_WITH_WINK,
    HARD_LEVEL,
    GLIMMERLY,
};

/// Opens a cat's eyes, and shuts them for a moment between the two pauses of an endless loop.
TweenHandle Blink(Image& face, const Sprite& opened, const Sprite& closed, float pauseBefore, float pauseAfter = 0);

/// The face beside the cat counter, which tells the kinds of level apart. Each look is drawn as a whole head, eyes
/// and all, so one image shows it.
class CatCounterFaceController final : public Component {
public:
    /// Any type but GLIMMERLY, HARD_LEVEL and OPEN_EYES_WITH_WINK changes nothing.
    void SetFaceProperties(CatFaceType type);
    void GlimmerlyCatIdleAnimation();
    void ResetCatIdleAnimation() { _idleAnimationSequence.Kill(); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { ResetCatIdleAnimation(); }

    Ref<Image> _catFaceImage;
    Sprite _openEyesWithWink;
    Sprite _hardLevelEyes;
    Sprite _saveCatFaceWithOpenedEyes;
    Sprite _saveCatFaceWithClosedEyes;
    CatFaceType _catFaceType = CatFaceType::NONE;
    TweenHandle _idleAnimationSequence;
};

/// A cat's face in one of nine expressions, with or without its paws.
class CatFaceController final : public Component {
public:
    /// An expression that the template has no sprite for leaves the face as it is.
    void SetFaceProperties(CatFaceType type);

    void Describe(Fields& fields) override;

private:
    Sprite& FaceOf(CatFaceType type) { return _faces.at(static_cast<std::size_t>(type)); }

    Ref<Image> _catFaceImage;
    Ref<Node> _pawHolder;
    bool _isPawsOpen = false;
    CatFaceType _catFaceType = CatFaceType::NONE;
    std::array<Sprite, static_cast<std::size_t>(CatFaceType::GLIMMERLY) + 1> _faces;
};

} // namespace lanternook
