#include "engine/window/gl_surface.h"

#include "engine/core/strings.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace lanternook {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(Format("{} ({}).", what, SDL_GetError()));
}

/// With no display SDL falls back on a driver that shows nothing, and reports success.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Mesa and the message bus keep some memory for good, which is reported as a leak if they are ever unloaded.
void KeepDriversLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& name : libraries)
        if (name.ends_with("_dri.so") || Contains(name, "_mesa.so") || Contains(name, "libgallium") ||
            Contains(name, "libdbus"))
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_Window* CreateWindow(GlSurface::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == GlSurface::Kind::OnDisplay)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* const window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1, flags);
    if (!window)
        Fail("Cannot open a window");
    return window;
}

} // namespace

GlSurface::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A program that only takes pictures reads no events, so it would never hear of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted)
        Fail("There is no display to open a window on");
    if (kind == Kind::OnDisplay && !HasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("There is no display to open a window on.");
    }
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::Canvas::Canvas(Kind kind, bool sharesTextures)
    : window(CreateWindow(kind), SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, sharesTextures);
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        Fail("OpenGL ES 3 is not available");
}

GlSurface::GlSurface(Kind kind) : _video(kind), _main(kind, false) {
    KeepDriversLoaded();
    if (Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"))
        _side.emplace(Kind::Offscreen, true);
    MakeCurrent();
}

void GlSurface::MakeCurrent() const {
    SDL_GL_MakeCurrent(_main.window.get(), _main.context.get());
}

SideContext GlSurface::Side() const {
    if (!_side)
        return {};
    return [&side = *_side](const std::function<void()>& work) {
        if (SDL_GL_MakeCurrent(side.window.get(), side.context.get()) != 0)
            return;
        work();
        glFinish();
        SDL_GL_MakeCurrent(side.window.get(), nullptr);
        // SDL frees what it keeps for a thread only when the thread is one of its own.
        SDL_TLSCleanup();
    };
}

} // namespace lanternook
