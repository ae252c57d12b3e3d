/*
 * Gives the engine's button a squeezing face, a click sound and listeners that can be replaced as
 * a group. AddListener enters each listener both in clicked and in _onClickActions, and the second
 * list tells RemoveAllListeners which ones to take out. OnStart builds the two scale animations; a
 * press plays the first, and the release plays the second only if that press squeezed the face.
 */
#include "game/foundation/widgets/zorla_button.h"

#include "engine/scene/fields.h"
#include "game/foundation/audio/audio_manager.h"

namespace lanternook {
namespace {

const ComponentTypes<ZorlaButton> Types;

class FaceScaleAnimation : public IAnimation {
public:
    FaceScaleAnimation(Ref<Node> face, float scale, Easing easing)
        : _face(std::move(face)), _scale(scale), _easing(std::move(easing)) {}

    // No start scale is set, so a quick release grows the face back from wherever the squeeze had
    // got to.
    void Animate() override { _face->ScaleTo(_scale, 0.2f).Ease(_easing).OnComplete(_onComplete); }

private:
    Ref<Node> _face;
    float _scale;
    Easing _easing;
};

/// Dips a little too far before it settles.
struct ZorlaButtonClickScaleAnimation final : FaceScaleAnimation {
    // The curve's middle key lies at 1.126 of the way, so from scale 1 the face dips to about
    // 0.831 before it settles at 0.85.
    explicit ZorlaButtonClickScaleAnimation(const Ref<Node>& face)
        : FaceScaleAnimation(face, 0.85f,
                             Curve{{{0, 0, 0.846619f, 0.846619f},
                                    {0.73771f, 1.126326f, 0.002779f, 0.002779f},
                                    {1, 1, -0.032788f, -0.032788f}}}) {}
};

struct ZorlaButtonUnClickScaleAnimation final : FaceScaleAnimation {
    explicit ZorlaButtonUnClickScaleAnimation(const Ref<Node>& face) : FaceScaleAnimation(face, 1, Ease::OutSine) {}
};

} // namespace

void ZorlaButton::AddListener(const Action& onClick) {
    if (std::ranges::count(_onClickActions, onClick) > 0)
        return;
    _onClickActions.push_back(onClick);
    clicked.Add(onClick);
}

void ZorlaButton::RemoveAllListeners() {
    for (const Action& onClick : std::exchange(_onClickActions, {}))
        clicked.Remove(onClick);
}

void ZorlaButton::SetListener(const Action& onClick) {
    // Clearing comes first, or the new listener would go with the old ones.
    RemoveAllListeners();
    AddListener(onClick);
}

void ZorlaButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("bgRectTransform", bgRectTransform);
    fields.Optional("bgImage", bgImage);
    fields.Optional("iconImage", iconImage);
    fields.Optional("caption", text);
    fields("hapticSoundEnabled", hapticSoundEnabled);
    fields("animDisabled", animDisabled);
}

void ZorlaButton::OnStart() {
    _pressedScaleAnimation = New<ZorlaButtonClickScaleAnimation>(bgRectTransform);
    _unPressedScaleAnimation = New<ZorlaButtonUnClickScaleAnimation>(bgRectTransform);
    // Read only at the start: a later change of hapticSoundEnabled neither adds nor removes the
    // sound.
    if (hapticSoundEnabled)
        clicked.Add(Playing(SoundType::CLICK));
}

void ZorlaButton::OnPointerDown() {
    // The animations are null until OnStart. The outcome is kept for the release, as interactable
    // may change in between.
    _isSqueezed = interactable && !animDisabled && _pressedScaleAnimation;
    if (_isSqueezed)
        _pressedScaleAnimation->Animate();
}

// Also when it was locked under the finger, or it would stay squeezed.
void ZorlaButton::OnPointerUp() {
    if (std::exchange(_isSqueezed, false))
        _unPressedScaleAnimation->Animate();
}

} // namespace lanternook
