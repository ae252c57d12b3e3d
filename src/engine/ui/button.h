#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/handler.h"
#include "engine/scene/node.h"

namespace lanternook {

/// Its node's rectangle takes taps. One that is not interactable does nothing but still blocks them; one that is
/// disabled lets them through. It has no look of its own.
class Button : public Component, public PointerListener {
public:
    /// Running, `interactable`, and in no locked group.
    bool IsInteractable() const;

    /// If it is interactable, calls the template's handler and then the listeners. `OnPointerDown` and `OnPointerUp`
    /// come whether it is or not.
    void OnClick() override;
    void Describe(Fields& fields) override;

    bool interactable = true;
    Signal<> clicked;

private:
    Handler _onClick;
};

} // namespace lanternook
