#pragma once

#include "engine/render/letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace lanternook {

/// In the window's real pixels, of which a dense display has several to each of its points.
Letterbox LetterboxOf(SDL_Window* window);

/// Turns the desktop's events into a phone's: fingers on the virtual screen, typing, focus and quitting.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window* window);

    /// Reports everything that has happened since the last call.
    void Pump();

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From fractions of the window, y down.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* _window;
    bool _isMouseDown = false;
};

} // namespace lanternook
