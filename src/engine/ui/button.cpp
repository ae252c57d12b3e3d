/*
 * Decides at the moment of the click, not of the press, whether a button may act, so a group that
 * locks in between still stops it.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace lanternook {
namespace {

const ComponentTypes<Button> Types;

} // namespace

bool Button::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::OnClick() {
    if (!IsInteractable())
        return;
    _onClick();
    clicked();
}

void Button::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("onClick", _onClick);
}

} // namespace lanternook
