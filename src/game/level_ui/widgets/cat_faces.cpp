/*
 * Puts cat faces on images by swapping whole sprites. The counter's face either holds a still look
 * or runs an endless blink, and it remembers its type so that enabling the component can start the
 * look again after disabling has stopped it. The other controller looks its sprite up in a table
 * indexed by the face type, which the template fills through `Describe`.
 */
#include "game/level_ui/widgets/cat_faces.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace lanternook {

const ComponentTypes<CatCounterFaceController, CatFaceController> Types;

TweenHandle Blink(Image& face, const Sprite& opened, const Sprite& closed, float pauseBefore, float pauseAfter) {
    // The sprite is captured by copy because these callbacks run long after Blink has returned.
    // The image is held by reference and the callback is bound to it.
    const auto showing = [&face](const Sprite& sprite) { return face.Bind([&face, sprite] { face.sprite = sprite; }); };
    face.sprite = opened;
    // With a pause of 5 before and none after, one round lasts 5.25 seconds, with the eyes shut
    // for the last 0.25.
    return Sequence(face)
        .Wait(pauseBefore)
        .Then(showing(closed))
        .Wait(0.25f)
        .Then(showing(opened))
        .Wait(pauseAfter)
        .Loop();
}

void CatCounterFaceController::SetFaceProperties(CatFaceType type) {
    // Stored even when the type has no look here, so OnEnable applies the latest request.
    _catFaceType = type;
    if (type == CatFaceType::GLIMMERLY) {
        GlimmerlyCatIdleAnimation();
    } else if (type == CatFaceType::HARD_LEVEL || type == CatFaceType::OPEN_EYES_WITH_WINK) {
        // The blink has to stop first, or its next step would replace the still sprite.
        ResetCatIdleAnimation();
        _catFaceImage->sprite = type == CatFaceType::HARD_LEVEL ? _hardLevelEyes : _openEyesWithWink;
    }
}

void CatCounterFaceController::GlimmerlyCatIdleAnimation() {
    ResetCatIdleAnimation();
    // Drawn once for each start of the animation; the loop then repeats the same pause.
    const auto pause = static_cast<float>(Random::Shared().Int(4, 6));
    _idleAnimationSequence = Blink(*_catFaceImage, _saveCatFaceWithOpenedEyes, _saveCatFaceWithClosedEyes, pause);
}

// A normal level's counter is hidden until the first find, which must not stop its cat blinking for good.
void CatCounterFaceController::OnEnable() {
    SetFaceProperties(_catFaceType);
}

void CatCounterFaceController::Describe(Fields& fields) {
    fields("catFaceImage", _catFaceImage);
    fields("openEyesWithWink", _openEyesWithWink);
    fields("hardLevelEyes", _hardLevelEyes);
    fields("saveCatFaceWithOpenedEyes", _saveCatFaceWithOpenedEyes);
    fields("saveCatFaceWithClosedEyes", _saveCatFaceWithClosedEyes);
}

void CatFaceController::SetFaceProperties(CatFaceType type) {
    _catFaceType = type;
    // The paws are optional in the template, so a face without them is skipped here.
    if (_pawHolder)
        _pawHolder->SetActive(_isPawsOpen);
    if (FaceOf(type))
        _catFaceImage->sprite = FaceOf(type);
}

void CatFaceController::Describe(Fields& fields) {
    using enum CatFaceType;
    fields("catFaceImage", _catFaceImage);
    fields.Optional("pawHolder", _pawHolder);
    fields("isPawsOpen", _isPawsOpen);
    // Each name fills the slot of its enum value. NONE and GLIMMERLY have no field, so their slots
    // stay empty and those types leave the image alone. The table ends at GLIMMERLY; a value added
    // after it would make `at` throw.
    fields("closeEyesFace", FaceOf(CLOSE_EYES));
    fields("closeEyesWithSmileFace", FaceOf(CLOSE_EYES_WITH_SMILE));
    fields("wideEyesFace", FaceOf(WIDE_EYES));
    fields("wideEyesWithLittleSmileFace", FaceOf(WIDE_EYES_WITH_LITTLE_SMILE));
    fields("wideEyesWithBigSmileFace", FaceOf(WIDE_EYES_WITH_BIG_SMILE));
    fields("openEyesFace", FaceOf(OPEN_EYES));
    fields("openEyesWithSmileFace", FaceOf(OPEN_EYES_WITH_SMILE));
    fields("openEyesWithWinkFace", FaceOf(OPEN_EYES_WITH_WINK));
    fields("hardLevelFace", FaceOf(HARD_LEVEL));
}

} // namespace lanternook
