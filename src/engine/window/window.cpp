#include "engine/window/window.h"

#include "engine/app/application.h"
#include "engine/app/frame.h"
#include "engine/assets/content.h"
#include "engine/render/renderer.h"
#include "engine/window/gl_surface.h"
#include "engine/window/window_events.h"

#include <thread>

#include <SDL.h>
#include <png.h>

namespace lanternook {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// How much of the display's free height the window takes at first, leaving room for its title bar.
constexpr float FirstHeight = 0.92f;
constexpr float SmallestHeight = 400;
constexpr auto LongestHold = 750ms;
constexpr auto MinimisedNap = 200ms;

void FitDisplay(SDL_Window* window) {
    SDL_Rect free{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &free);
    const float aspect = Screen::Width() / Screen::Height();
    const float height = std::min({float(free.h) * FirstHeight, float(free.w) / aspect, Screen::Height()});
    // Rounded so that the picture fills the window with no sliver of a bar.
    const int width = int(height * aspect);
    SDL_SetWindowMinimumSize(window, int(SmallestHeight * aspect), int(SmallestHeight));
    SDL_SetWindowSize(window, width, int(std::lround(float(width) / aspect)));
    SDL_SetWindowPosition(window, free.x + (free.w - width) / 2, free.y + (free.h - int(height)) / 2);
}

/// The game is no worse for a missing icon, so nothing is reported.
void SetIcon(SDL_Window* window) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, Content::Path("icon.png").c_str()))
        return;
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* const icon =
        SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (icon && png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr))
        SDL_SetWindowIcon(window, icon);
    png_image_free(&image);
    SDL_FreeSurface(icon);
}

} // namespace

struct Window::State {
    bool IsMinimised() const {
        return SDL_GetWindowFlags(surface.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    }

    /// Frames are paced here as well as by the display, which may be faster than is wanted or may not pace at all.
    void SleepUntilDue() {
        SDL_DisplayMode display{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(surface.Handle()), &display);
        // A little above the display's own rate, so that where it does pace the two never beat against each other.
        const int displayRate = (display.refresh_rate > 0 ? display.refresh_rate : 60) + 2;
        const auto period = std::chrono::nanoseconds(1s) / std::min(Application::GetTargetFrameRate(), displayRate);
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }

    GlSurface surface{GlSurface::Kind::OnDisplay};
    Renderer renderer{surface.Side()};
    WindowEvents events{surface.Handle()};
    SteadyClock::time_point due;
    SteadyClock::time_point lastFrame;
    SteadyClock::time_point lastComplete;
};

Window::Window(const std::string& title) : _state(std::make_unique<State>()) {
    SDL_Window* const window = _state->surface.Handle();
    SDL_SetWindowTitle(window, title.c_str());
    SetIcon(window);
    FitDisplay(window);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    _state->surface.MakeCurrent();
}

void Window::Run() {
    DrawList list;
    while (!Application::IsQuitRequested()) {
        StepFrame(AwaitFrame());
        RecordFrame(list);
        Present(list);
    }
}

float Window::AwaitFrame() {
    State& state = *_state;
    if (state.lastFrame == SteadyClock::time_point{})
        state.lastFrame = state.lastComplete = SteadyClock::now();
    // Looked at before the events are, so the frame that hears of minimising still runs and saves what the game wrote.
    while (state.IsMinimised() && !Application::IsQuitRequested()) {
        std::this_thread::sleep_for(MinimisedNap);
        state.events.Pump();
        state.lastFrame = state.lastComplete = SteadyClock::now();
    }
    state.SleepUntilDue();
    state.events.Pump();
    const auto now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(state.lastFrame, now)).count();
}

void Window::Present(const DrawList& list) {
    State& state = *_state;
    state.surface.MakeCurrent();
    const Letterbox box = LetterboxOf(state.surface.Handle());
    if (state.renderer.Prepare(list, box))
        state.lastComplete = SteadyClock::now();
    else if (SteadyClock::now() - state.lastComplete < LongestHold)
        return;
    state.renderer.Draw(list, box);
    SDL_GL_SwapWindow(state.surface.Handle());
}

} // namespace lanternook
