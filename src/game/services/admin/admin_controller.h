#pragma once

namespace lanternook {

/// Makes a test device of one whose identifier the remote configuration lists. That lasts until the game is closed.
class AdminController {
public:
    /// Decides whenever remote values arrive.
    static void Initialize();
    static bool IsAdmin();

    static void ToggleObjectiveClickAreas();
    static bool ShowCatClickArea();
};

} // namespace lanternook
