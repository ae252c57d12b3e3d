#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/widgets/animation.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

/// The game's button: its face squeezes under the finger, and it clicks.
class ZorlaButton : public Button {
public:
    /// Does nothing if an equal listener was added this way already.
    void AddListener(const Action& onClick);
    /// Only those that `AddListener` added: the click sound and a template's handler stay.
    void RemoveAllListeners();
    /// Takes the button over from whoever listened before.
    void SetListener(const Action& onClick);

    void Describe(Fields& fields) override;

    /// The part that squeezes. Screens also slide and scale it, while the button's own node stays where it is.
    Ref<Node> bgRectTransform;
    // A button may lack any of these.
    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<ZorlaTMPText> text;

    bool hapticSoundEnabled = true;
    bool animDisabled = false;

protected:
    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    bool _isSqueezed = false;
    std::vector<Action> _onClickActions;
    std::shared_ptr<IAnimation> _pressedScaleAnimation;
    std::shared_ptr<IAnimation> _unPressedScaleAnimation;
};

} // namespace lanternook
