/*
 * Takes input from the window or scripted play and turns it into the state the game polls.
 * InputFeed offers an input to the debug layer first and queues what that does not take. Once a
 * frame, InputFeed::BeginFrame empties the queue in order, up to the first event that must wait,
 * and passes events on to the polled fingers, the pointer router, the wheel's pinch or the focused
 * text input. The list of touches is rebuilt last, and the Input methods read from the same global
 * State.
 */
#include "engine/input/input.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/debug/debug_layer.h"
#include "engine/input/fingers.h"
#include "engine/input/pointer_router.h"
#include "engine/input/wheel_pinch.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_input.h"

#include <deque>

namespace lanternook {
namespace {

// The kind decides which fields mean something: finger and position for Down, Move and Up,
// position and notches for Wheel, text for Type, key for Press. Report is called with the first
// three by position, so their order matters.
struct Event {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Type, Press };

    Kind kind = Kind::Cancel;
    int finger = 0;
    Vec2 position;
    Vec2 notches;
    std::string text;
    Key key = Key::Escape;
};
using Kind = Event::Kind;

struct State {
    void BeginFrame();
    bool MustWait(const Event& event);
    void Apply(const Event& event);
    void ListTouches();

    std::deque<Event> events;
    Fingers fingers;
    WheelPinch pinch;
    float wheelNotches = 0;
    PointerRouter router;
    std::vector<Touch> touches;
    // Set once an Up or Cancel has been applied in this frame; it holds back a later Down until
    // the next.
    bool hasEndedAFinger = false;
    bool isMouseInUse = true;
    bool isModal = false;
};

void State::BeginFrame() {
    fingers.BeginFrame();
    hasEndedAFinger = false;
    wheelNotches = 0;
    // Repeated each frame while modal. Fingers that were down become Canceled in this frame's list
    // and are gone from the next.
    if (isModal)
        fingers.Cancel();
    // An event that must wait also holds up everything behind it, which keeps the order of input
    // intact.
    while (!events.empty() && !MustWait(events.front())) {
        // The event leaves the queue before it is applied, so one whose handling fails is not
        // applied again.
        const Event event = std::move(events.front());
        events.pop_front();
        Guard([&] { Apply(event); });
    }
    ListTouches();
}

// A slow frame must not merge two taps into one, nor shrink a swipe to a tap where it ended.
bool State::MustWait(const Event& event) {
    if (event.kind == Kind::Down) {
        // The game takes no press during a pinch, and a click often follows the wheel closely.
        pinch.CutShort();
        // With Down, Up, Down queued together, the first two are applied now and the second Down
        // waits, so the game sees two taps in two frames.
        return hasEndedAFinger || pinch.IsBusy();
    }
    // A landing and a long move do not share a frame. After a Down at x = 100, a Move to 130 is 30
    // pixels away, past the threshold of 24, and waits; by the next frame the finger is no longer
    // Began, so the move gets its delta. A Move to 110 is applied at once. While modal no finger
    // is found, so nothing waits here.
    const Fingers::Finger* const finger = fingers.Find(event.finger);
    return (event.kind == Kind::Move || event.kind == Kind::Up) && finger && finger->touch.phase == TouchPhase::Began &&
           Distance(finger->start, event.position) >= PointerRouter::DragThreshold;
}

// The fingers hear first, so that they note what they are over before a listener can take it away.
void State::Apply(const Event& event) {
    switch (event.kind) {
    case Kind::Down:
        // While modal the finger is not recorded, so its later Move and Up find nothing there. The
        // router is told regardless, which keeps the interface working.
        if (!isModal)
            fingers.Down(event.finger, event.position);
        return router.Down(event.finger, event.position);
    case Kind::Move: fingers.Move(event.finger, event.position); return router.Move(event.finger, event.position);
    case Kind::Up:
        hasEndedAFinger = true;
        fingers.Up(event.finger, event.position);
        return router.Up(event.finger, event.position);
    case Kind::Cancel:
        hasEndedAFinger = true;
        fingers.Cancel();
        return router.Cancel();
    case Kind::Wheel:
        // A listener under the pointer has first claim on the turn. What is left feeds the pinch
        // and the notch count, both from the vertical part alone.
        if (!PointerRouter::Wheel(event.position, event.notches)) {
            pinch.Turn(event.position, event.notches.y);
            wheelNotches += event.notches.y;
        }
        return;
    case Kind::Type:
        // With no text input focused, the text is dropped.
        if (TextInput* const input = TextInput::Focused())
            input->Type(event.text);
        return;
    case Kind::Press:
        if (TextInput* const input = TextInput::Focused())
            input->Press(event.key);
        return;
    }
}

// Real fingers and modal mode both reset the wheel's pinch, so that its made-up fingers do not mix
// with real ones.
void State::ListTouches() {
    if (isModal || !fingers.All().empty())
        pinch = {};
    pinch.Step();
    touches.assign(pinch.Touches().begin(), pinch.Touches().end());
    // IsOverInterface uses a touch's index directly in the finger list, so the order here must
    // stay that of Fingers::All.
    for (const Fingers::Finger& finger : fingers.All())
        touches.push_back(finger.touch);
}

void Report(Event event) {
    Global<State>().events.push_back(std::move(event));
}

} // namespace

bool Input::PointerDown() {
    return Global<State>().fingers.pointerDown;
}

bool Input::PointerHeld() {
    return Global<State>().fingers.pointerHeld;
}

bool Input::PointerUp() {
    return Global<State>().fingers.pointerUp;
}

// Keeps the last place after the finger has lifted.
Vec2 Input::PointerPosition() {
    return Global<State>().fingers.pointerPosition;
}

// The span looks into a list that BeginFrame rebuilds, so copy the touches to keep them for longer
// than a frame.
std::span<const Touch> Input::Touches() {
    return Global<State>().touches;
}

bool Input::IsOverInterface(int touchIndex) {
    const State& input = Global<State>();
    if (touchIndex < 0 || touchIndex >= std::ssize(input.touches))
        return false;
    // The wheel's fingers stand for the pointer, wherever they have spread to.
    if (!input.pinch.Touches().empty())
        return HitTest(input.pinch.Pointer()) != nullptr;
    return input.fingers.All()[touchIndex].isOverInterface;
}

WheelTurn Input::Wheel() {
    return {Global<State>().pinch.Pointer(), Global<State>().wheelNotches};
}

bool Input::IsMouseInUse() {
    return Global<State>().isMouseInUse;
}

// Sets just the flag. Fingers already down are cancelled by the next BeginFrame, and this frame's
// list is left as it is.
void Input::SetModal(bool modal) {
    Global<State>().isModal = modal;
}

void InputFeed::FingerDown(int id, Vec2 position, bool isMouse) {
    // Noted before the debug layer is asked, so a press that a debug window takes still counts as
    // use of the mouse or the touch screen.
    Global<State>().isMouseInUse = isMouse;
    if (!DebugLayer::Get().FingerDown(id, position))
        Report({Kind::Down, id, position});
}

void InputFeed::FingerMove(int id, Vec2 position) {
    if (!DebugLayer::Get().FingerMove(id, position))
        Report({Kind::Move, id, position});
}

void InputFeed::FingerUp(int id, Vec2 position) {
    if (!DebugLayer::Get().FingerUp(id, position))
        Report({Kind::Up, id, position});
}

void InputFeed::CancelFingers() {
    // Unlike the other inputs, a cancel goes to both sides, since either may be following a
    // finger.
    DebugLayer::Get().CancelFinger();
    Report({Kind::Cancel});
}

void InputFeed::Wheel(Vec2 pointer, Vec2 notches) {
    Global<State>().isMouseInUse = true;
    if (!DebugLayer::Get().Wheel(pointer, notches))
        Report({.kind = Kind::Wheel, .position = pointer, .notches = notches});
}

void InputFeed::Type(std::string_view text) {
    if (!DebugLayer::Get().Type(text))
        Report({.kind = Kind::Type, .text = std::string(text)});
}

void InputFeed::Press(Key key) {
    if (!DebugLayer::Get().Press(key))
        Report({.kind = Kind::Press, .key = key});
}

bool InputFeed::WantsText() {
    return TextInput::Focused() != nullptr || DebugLayer::Get().WantsText();
}

void InputFeed::BeginFrame() {
    Global<State>().BeginFrame();
}

} // namespace lanternook
