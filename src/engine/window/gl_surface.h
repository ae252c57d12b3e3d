#pragma once

#include "engine/render/gpu/gpu_texture.h"

#include <memory>
#include <optional>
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
    SDL_Window* Handle() const { return _main.window.get(); }
    /// Only where drawing is done in software: that clears each new texture by hand, for longer than several frames
    /// last. For one thread at a time.
    SideContext Side() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Canvas {
        Canvas(Kind kind, bool sharesTextures);

        std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
        std::unique_ptr<void, void (*)(void*)> context;
    };

    Video _video;
    Canvas _main;
    std::optional<Canvas> _side;
};

} // namespace lanternook
