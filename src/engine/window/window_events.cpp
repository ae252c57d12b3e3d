/*
 * Pump carries a pending hang-up to Application, matches SDL's text input to what the game wants,
 * then drains SDL's queue into InputFeed and Application. The mouse's left button acts as one more
 * finger beside the real ones. Positions become fractions of the window first, then points on the
 * virtual screen, so mouse and touch share one conversion. The hang-up handler only raises a flag,
 * which the next Pump answers.
 */
#include "engine/window/window_events.h"

#include "engine/app/application.h"
#include "engine/input/input.h"

#include <SDL.h>
#include <csignal>

namespace lanternook {
namespace {

constexpr int MouseFinger = 0;

// A signal handler may interrupt anything, so it only writes a flag of the type that the language
// allows there.
volatile std::sig_atomic_t isHungUp = 0;

void OnHangUp(int) {
    isHungUp = 1;
}

/// SDL makes a quit of an interrupt and of a termination, but a closed terminal or a logout is no less a
/// reason to stop cleanly. A hang-up that is ignored, as under nohup, stays ignored, as SDL does with its own.
void QuitOnHangUp() {
    struct sigaction usual {};
    // Only the default action is replaced, so a handler that is already installed is kept as well.
    if (sigaction(SIGHUP, nullptr, &usual) != 0 || usual.sa_handler != SIG_DFL)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

void PressKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return InputFeed::Press(Key::Backspace);
    case SDLK_DELETE: return InputFeed::Press(Key::Delete);
    case SDLK_LEFT: return InputFeed::Press(Key::Left);
    case SDLK_RIGHT: return InputFeed::Press(Key::Right);
    case SDLK_HOME: return InputFeed::Press(Key::Home);
    case SDLK_END: return InputFeed::Press(Key::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputFeed::Press(Key::Enter);
    case SDLK_ESCAPE: return InputFeed::Press(Key::Escape);
    default: return;
    }
}

// Ctrl+V pastes only while text is wanted. The clipboard's copy lives until the end of the whole
// expression, so it outlasts the call to Type and is then freed by SDL.
void HandleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && InputFeed::WantsText())
        InputFeed::Type(std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get());
    else
        PressKey(key.sym);
}

} // namespace

Letterbox LetterboxOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Letterbox({float(width), float(height)});
}

WindowEvents::WindowEvents(SDL_Window* window) : _window(window) {
    // Otherwise SDL would also make mouse events of touches and touches of mouse events, and one
    // tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    QuitOnHangUp();
}

void WindowEvents::Pump() {
    if (isHungUp) {
        // Lowered before the quit is requested, so one hang-up asks once.
        isHungUp = 0;
        Application::RequestQuit();
    }
    if (InputFeed::WantsText() != bool(SDL_IsTextInputActive()))
        InputFeed::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        default: break;
        }
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return Application::RequestQuit();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // The release may go to another window. Forgetting the button here keeps a late release
        // from lifting a finger that has already been cancelled.
        _isMouseDown = false;
        InputFeed::CancelFingers();
        return Application::SetFocus(false);
    default: return;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        InputFeed::Wheel(MouseToScreen(wheel.mouseX, wheel.mouseY), {wheel.preciseX, wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        if (_isMouseDown)
            InputFeed::FingerMove(MouseFinger, MouseToScreen(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = MouseToScreen(event.button.x, event.button.y);
        // A press on the bars around the picture does not count as down, but a release counts
        // wherever it happens.
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN && Rect{{}, Screen::Size()}.Contains(point);
        // A release lifts the finger only if a press had put it down. A second press with no
        // release between lifts the old finger first, so downs and ups stay paired.
        if (std::exchange(_isMouseDown, isDown))
            InputFeed::FingerUp(MouseFinger, point);
        if (isDown)
            InputFeed::FingerDown(MouseFinger, point, true);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    // A touchpad's fingers are not on the picture; it speaks through the pointer and the wheel.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // The low 24 bits fit an int, and adding 1 keeps touches clear of the mouse's 0: finger 0
    // becomes 1, finger 5 becomes 6.
    const int id = MouseFinger + 1 + int(event.tfinger.fingerId & 0xffffff);
    const Vec2 point = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERMOTION)
        InputFeed::FingerMove(id, point);
    else if (event.type == SDL_FINGERUP)
        InputFeed::FingerUp(id, point);
    else if (Rect{{}, Screen::Size()}.Contains(point))
        InputFeed::FingerDown(id, point);
}

Vec2 WindowEvents::ToScreen(Vec2 fraction) const {
    const Letterbox box = LetterboxOf(_window);
    // The fraction runs down and the target runs up, so y is flipped. In a target of 800 by 600,
    // {0.25, 0.25} becomes {200, 450}.
    return box.ToScreen(Vec2{fraction.x, 1 - fraction.y} * box.targetSize);
}

Vec2 WindowEvents::MouseToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // SDL gives the mouse in window units, not drawable pixels, so it is divided by the window's
    // size. The half aims at the middle of the unit: x = 0 in a width of 100 gives 0.005.
    return ToScreen(Vec2{float(x) + 0.5f, float(y) + 0.5f} / Vec2{float(width), float(height)});
}

} // namespace lanternook
