#include "engine/app/application.h"

#include "engine/core/console.h"
#include "engine/core/global.h"

namespace lanternook {
namespace {

struct ApplicationState {
    bool hasFocus = true;
    bool isQuitRequested = false;
    int targetFrameRate = 60;
    Signal<bool> focusChanged;
    Signal<> quitting;
};

} // namespace

std::string_view Application::Version() {
    return LANTERNOOK_VERSION;
}

bool Application::HasFocus() {
    return Global<ApplicationState>().hasFocus;
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(Global<ApplicationState>().hasFocus, hasFocus) != hasFocus)
        Guard([&] { FocusChanged()(hasFocus); });
}

Signal<bool>& Application::FocusChanged() {
    return Global<ApplicationState>().focusChanged;
}

int Application::GetTargetFrameRate() {
    return Global<ApplicationState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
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
