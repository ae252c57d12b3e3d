#pragma once

#include "engine/render/draw_list.h"

#include <memory>
#include <string>

namespace lanternook {

/// The game's window on the desktop: portrait, resizable and letterboxed. It reports the player's input to `InputFeed`,
/// and focus and closing to `Application`.
class Window {
public:
    /// Throws `DisplayError`, whose message is one line for the player.
    explicit Window(const std::string& title);
    ~Window();

    /// Steps and shows the game, frame after frame, until a quit is requested.
    void Run();

    /// Waits until the next frame is due, which while minimised is not until restored, and reports what the player has
    /// done meanwhile. Returns the seconds that the frame should last.
    float AwaitFrame();
    /// While a picture of the frame is still being loaded, leaves the last frame up instead, for a moment at most.
    void Present(const DrawList& list);

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace lanternook
