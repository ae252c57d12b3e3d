#pragma once

#include <memory>
#include <stdexcept>

struct SDL_Window;

namespace lanternook {

/// There is no display, or nothing on it that can draw the game. The message is one line for the player.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A system window, hidden at first, with an OpenGL ES 3 context.
class GlSurface {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Leaves its context current. Throws `DisplayError`.
    explicit GlSurface(Kind kind);

    void MakeCurrent() const;
    SDL_Window* Handle() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace lanternook
