#pragma once

#include "game/level_ui/hud/hud_part.h"

namespace lanternook {

struct InGameTutorial;

/// Introduces the lives, the rockets, unlimited life and the scan button, each when it first matters. The level is in
/// the state TUTORIAL_PANEL meanwhile. None opens once the level has ended, and the end dismisses an open one.
class HudTutorials final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;
    void Destruct() override;

private:
    template <class... Events>
    void On(const Action& handler) {
        (_subscriptions.Add<Events>(handler), ...);
    }

    void OnWrongMove();
    void OpenWrongMoveTutorial();
    void OpenRocketTutorial();
    void OpenUnlimitedLifeTutorial();
    void OpenScanTutorial();
    InGameTutorial AboutLives(std::string text) const;

    void OpenInGameTutorialPanel(const InGameTutorial& tutorial, Action onClosed = nullptr);
    void Close();
    void OnInGameTutorialClosed();
    void OnBackgroundScanButtonClicked();
    void OnGameEnded();

    Action _inGameTutorialClosed;
    bool _isGameEnded = false;
};

} // namespace lanternook
