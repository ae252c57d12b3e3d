/*
 * Keeps the program's focus, frame rate and wish to quit in one global state. Focus is not stored
 * but worked out from two causes, the window's focus and whether something covers the game, and
 * both setters go through `ChangeFocus`. Quitting is only a flag here, which whoever runs the
 * frames has to ask for.
 */
#include "engine/app/application.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace lanternook {
namespace {

struct ApplicationState {
    bool windowHasFocus = true;
    bool isCovered = false;
    bool isQuitRequested = false;
    int targetFrameRate = 60;
    Signal<bool> focusChanged;
    Signal<> quitting;
};

// `cause` is one of the two flags in the state. Comparing the outcome before and after keeps
// listeners from hearing of changes that make no difference: if the window loses focus while the
// game is covered, `HasFocus` stays false and nothing is sent.
void ChangeFocus(bool& cause, bool value) {
    const bool hadFocus = Application::HasFocus();
    cause = value;
    if (Application::HasFocus() != hadFocus)
        Guard([&] { Application::FocusChanged()(!hadFocus); });
}

} // namespace

std::string_view Application::Version() {
    return LANTERNOOK_VERSION;
}

bool Application::HasFocus() {
    const auto& state = Global<ApplicationState>();
    return state.windowHasFocus && !state.isCovered;
}

void Application::SetFocus(bool hasFocus) {
    ChangeFocus(Global<ApplicationState>().windowHasFocus, hasFocus);
}

void Application::SetCovered(bool isCovered) {
    ChangeFocus(Global<ApplicationState>().isCovered, isCovered);
}

Signal<bool>& Application::FocusChanged() {
    return Global<ApplicationState>().focusChanged;
}

int Application::GetTargetFrameRate() {
    return Global<ApplicationState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    Global<ApplicationState>().targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::RequestQuit() {
    Global<ApplicationState>().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return Global<ApplicationState>().isQuitRequested;
}

Signal<>& Application::Quitting() {
    return Global<ApplicationState>().quitting;
}

} // namespace lanternook
