#pragma once

#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

/// A switch: when it is off its icon is faint and struck through. It stores nothing.
class SettingsToggleZorlaButton final : public ZorlaButton {
public:
    /// Without animation.
    void Initialize(bool isOn);
    void Toggle(bool enabling);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _crossImage;
};

} // namespace lanternook
