#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace lanternook {

class DrawList;

/// Anything that is drawn. Under a canvas it draws in sibling order and may take taps; elsewhere it is part of the
/// camera's world and draws by `order`.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

    Tween ColorTo(Color color, float duration);
    Tween FadeTo(float alpha, float duration);

    /// The size it would like, for layouts and fitters.
    virtual Vec2 PreferredSize() const { return GetNode().Size(); }
    /// `toScreen` takes the node's own space to screen pixels, and `alpha` is that of the groups above it.
    virtual void Draw(DrawList& list, const Affine& toScreen, float alpha) = 0;

    void Describe(Fields& fields) override;

    /// Whether its rectangle takes taps, however transparent it is. Decoration does not: buttons, panels and blockers
    /// say so.
    bool blocksTaps = false;
    /// Whether the masks above it apply.
    bool maskable = true;
    /// In the world, higher draws later; ties go by hierarchy.
    int order = 0;

private:
    Color _color;
};

} // namespace lanternook
