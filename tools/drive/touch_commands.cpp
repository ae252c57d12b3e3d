/*
 * Turns touch and typing commands into gestures and text for the game's input, and refuses with a
 * CommandError a button that cannot be reached or text that no input is waiting for.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"

namespace lanternook::commands {
namespace {

constexpr double UsualDragSeconds = 0.3;

Vec2 PlaceOfButton(const std::string& name) {
    std::vector<std::string> others;
    // The first button of that name wins. Those passed over are kept for the error, which tells
    // the caller what could be tapped instead.
    for (const ReachableButton& button : ReachableButtons()) {
        if (button.name == name)
            return button.position;
        others.push_back(button.name);
    }
    throw CommandError(Format("no button {} can be reached, only [{}]", name, Join(others, ", ")));
}

} // namespace

void Tap(const Arguments& arguments, Reply&) {
    const auto button = arguments.Find<std::string>("button");
    // A button's name goes before x and y, which are then not read.
    Gestures::Tap(button ? PlaceOfButton(*button) : Vec2{arguments.Get<float>("x"), arguments.Get<float>("y")});
}

void Drag(const Arguments& arguments, Reply&) {
    Gestures::Drag(arguments.Point("from"), arguments.Point("to"),
                   arguments.Find<double>("seconds").value_or(UsualDragSeconds));
}

void Pinch(const Arguments& arguments, Reply&) {
    Gestures::Pinch(arguments.Point("at"), arguments.Get<float>("by"));
}

void Type(const Arguments& arguments, Reply&) {
    if (!InputFeed::WantsText())
        throw CommandError("no text input has the focus");
    InputFeed::Type(arguments.Get<std::string>("text"));
    // Lets the game take in the text before the reply.
    Driver::Step();
}

} // namespace lanternook::commands
