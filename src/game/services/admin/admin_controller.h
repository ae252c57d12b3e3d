#pragma once

#include <string_view>

namespace lanternook {

/// Makes a test device of one whose identifier the remote configuration lists. That lasts until the game is closed.
class AdminController {
public:
    /// Decides whenever remote values arrive.
    static void Initialize();
    static bool IsAdmin();
    /// Writes to the console, on a test device only.
    static void Log(std::string_view text);

    // Only an admin has a debug console; for anyone else these do nothing.
    static void OpenConsole();
    static void HideConsole();

    static void ToggleObjectiveClickAreas();
    static bool ShowCatClickArea();
};

} // namespace lanternook
