#pragma once

#include <string_view>

namespace lanternook {

/// Shows the desktop's own warning box and waits until it is closed. For trouble that the game cannot play on through
/// unannounced.
void ShowMessageBox(std::string_view title, std::string_view message);

} // namespace lanternook
