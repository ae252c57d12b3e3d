#pragma once

namespace lanternook {

/// Shows the frame rate over every scene from now on.
void ShowFPSDisplay();
/// Opens a window on what the ad service says of itself.
void ShowMediationDebugger();

} // namespace lanternook
