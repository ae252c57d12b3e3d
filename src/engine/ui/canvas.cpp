/*
 * Fits root canvases to the screen, and finds out by walking up the tree whether a canvas is a
 * root and whether a group locks a node. Neither answer is stored, so both stay right when a node
 * gets a new parent.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<Canvas, Raycaster, CanvasGroup> Types;

} // namespace

bool Canvas::IsRoot() const {
    const Node* const parent = GetNode().Parent();
    return !parent || !parent->FindComponentAtOrAbove<Canvas>();
}

void Canvas::Describe(Fields& fields) {
    fields("overrideOrder", overrideOrder);
    fields("order", order);
    fields("scaleWithScreen", scaleWithScreen);
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    const float scale = scaleWithScreen ? Screen::CanvasScale() : 1;
    Node& node = GetNode();
    node.SetScale(scale);
    // Undoes the scale: at a scale of 2, a screen of 1080 by 1920 needs only 540 by 960 units.
    node.SetSizeDelta(Screen::Size() / scale);
    node.SetPosition(Screen::Size() * node.Pivot());
}

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    return Tween::Property(*this, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, duration);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    // A disabled group does not lock, but the walk goes on past it to the groups above.
    for (const Node* holder = &node; holder; holder = holder->Parent())
        if (const auto* group = holder->FindComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", interactable);
    fields("blocksTaps", blocksTaps);
}

} // namespace lanternook
