#pragma once

#include "engine/core/signal.h"

#include <string_view>

namespace lanternook {

/// The running program, as the game sees it.
class Application {
public:
    static std::string_view Version();

    static bool HasFocus();
    /// For whoever owns the window. Tells the listeners when the focus has really changed.
    static void SetFocus(bool hasFocus);
    /// For what covers the game inside its own window, as a full-screen ad does. A covered game has no focus.
    static void SetCovered(bool isCovered);
    static Signal<bool>& FocusChanged();

    /// The most frames a second that the window shows.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The program ends after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Called once, after the last frame and before the last commit of the preferences.
    static Signal<>& Quitting();
};

} // namespace lanternook
