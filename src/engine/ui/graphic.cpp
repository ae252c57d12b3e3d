/*
 * Animates a graphic's colour and alpha through its own getters and setters, so that a fade is
 * clamped like any other change of alpha.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace lanternook {

Tween Graphic::ColorTo(Color color, float duration) {
    return Tween::Property(*this, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Graphic::FadeTo(float alpha, float duration) {
    return Tween::Property(*this, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, duration);
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    // The same number as the alpha inside `color`, so the two fields overlap.
    fields("alpha", _color.a);
    fields("blocksTaps", blocksTaps);
    fields("maskable", maskable);
    fields("order", order);
}

} // namespace lanternook
