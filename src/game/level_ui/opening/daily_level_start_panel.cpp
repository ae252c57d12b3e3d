/*
 * Resets the panel to its bare background before an opening plays on it, and binds its parts to
 * their named scene fields.
 */
#include "game/level_ui/opening/daily_level_start_panel.h"

#include "engine/scene/fields.h"

namespace lanternook {

const ComponentTypes<DailyLevelStartPanel> Types;

void DailyLevelStartPanel::Clear(float backgroundAlpha) {
    dailyLevelStartPanelBackground->SetAlpha(backgroundAlpha);
    // Set while invisible; the countdown raises the alpha when it shows the digit.
    countdownText->SetNumber(3);
    countdownText->SetAlpha(0);
    tutorialBalloon->SetAlpha(0);
    // Hiding the text below does not stop taps, so the button is disabled separately.
    tapToContinueButton->interactable = false;
    tapToContinueText->SetKey("tapToContinueKey");
    tapToContinueText->SetAlpha(0);
    extraDurationText->SetAlpha(0);
}

void DailyLevelStartPanel::Describe(Fields& fields) {
    fields("dailyLevelStartPanelBackground", dailyLevelStartPanelBackground);
    fields("countdownText", countdownText);
    fields("tutorialBalloon", tutorialBalloon);
    fields("tapToContinueButton", tapToContinueButton);
    fields("tapToContinueText", tapToContinueText);
    fields("timerIcon", timerIcon);
    fields("extraDurationText", extraDurationText);
    fields("sunflower", sunflower);
    fields("shineParticle", shineParticle);
}

} // namespace lanternook
