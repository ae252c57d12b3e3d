/*
 * Draws a switch's state with the alpha of its icon and the fill of its cross, set at once by
 * Initialize or animated by Toggle.
 */
#include "game/services/settings/settings_toggle_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace lanternook {

const ComponentTypes<SettingsToggleZorlaButton> Types;

namespace {

constexpr float Duration = 0.25f;

float IconAlpha(bool isOn) {
    return isOn ? 1 : 0.3f;
}

float CrossFill(bool isOn) {
    return isOn ? 0 : 1;
}

} // namespace

void SettingsToggleZorlaButton::Initialize(bool isOn) {
    // A tween still running from an earlier tap would overwrite the values set here.
    KillTweens(iconImage);
    KillTweens(_crossImage);
    iconImage->SetAlpha(IconAlpha(isOn));
    _crossImage->SetFill(CrossFill(isOn));
}

void SettingsToggleZorlaButton::Toggle(bool enabling) {
    // Jumps to the opposite state first, so switching on fades from 0.3 to 1 even when tapped in
    // mid-animation.
    Initialize(!enabling);
    iconImage->FadeTo(IconAlpha(enabling), Duration);
    _crossImage->FillTo(CrossFill(enabling), Duration);
}

void SettingsToggleZorlaButton::Describe(Fields& fields) {
    ZorlaButton::Describe(fields);
    fields("crossImage", _crossImage);
}

} // namespace lanternook
