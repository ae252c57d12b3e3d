#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

/// What the settings, hint and cheat buttons do, and when the state of the game lets them be pressed.
class HudButtons final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;

private:
    void OnGameStateChanged();
    void OnInGameSettingsClicked();
    void SettingsHomeButtonAction();
    void OnHintPopupClicked();
    void OnBannerCloseButtonClicked();
};

} // namespace lanternook
