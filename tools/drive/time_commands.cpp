/*
 * Carries out the commands that pass time, change the focus, set the clock and ask the game to
 * quit.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/app/application.h"
#include "engine/core/wall_clock.h"

namespace lanternook::commands {

void Wait(const Arguments& arguments, Reply&) {
    Driver::Wait(arguments.Get<double>("seconds"));
}

void Focus(const Arguments& arguments, Reply&) {
    Application::SetFocus(arguments.Get<bool>("on"));
    // The game meets the new focus before the reply goes out.
    Driver::Step();
}

void MoveClock(const Arguments& arguments, Reply&) {
    const std::optional<DateTime> now = DateTime::Parse(arguments.Get<std::string>("now"));
    // Refused before the clock is touched, so a mistyped time changes nothing.
    if (!now)
        throw CommandError("now: expected a time such as 2025-03-07T12:00:00");
    WallClock::Set(*now);
}

void Quit(const Arguments&, Reply&) {
    Application::RequestQuit();
}

} // namespace lanternook::commands
