#pragma once

#include "engine/core/math.h"

#include <span>
#include <string_view>

namespace lanternook {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, in screen pixels. It is listed from the frame it lands to the frame it lifts.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

struct WheelTurn {
    Vec2 pointer;
    float notches = 0;
};

/// This frame's fingers. Input is polled and never consumed: the interface and the game see the same touches. The mouse
/// is a finger, and its wheel a pinch about the pointer.
class Input {
public:
    // The first finger. It can go down and up in one frame.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition();

    /// Oldest first.
    static std::span<const Touch> Touches();
    /// Whether the touch at this place in the list is over something of the interface that takes taps.
    static bool IsOverInterface(int touchIndex = 0);
    /// What the wheel added to its pinch in this frame.
    static WheelTurn Wheel();
    /// Whether the player last used a mouse or touchpad rather than a touch screen.
    static bool IsMouseInUse();

    /// While set the game sees no touches, and any it was following are cancelled. The interface still works.
    static void SetModal(bool modal);
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// The one way in: the window and scripted play both report here, in screen pixels, between frames.
class InputFeed {
public:
    static void FingerDown(int id, Vec2 position, bool isMouse = false);
    static void FingerMove(int id, Vec2 position);
    static void FingerUp(int id, Vec2 position);
    static void CancelFingers();
    /// Positive notches roll away from the player; touchpads give fractions.
    static void Wheel(Vec2 pointer, Vec2 notches);
    static void Type(std::string_view text);
    static void Press(Key key);

    /// Whether a text input has the focus.
    static bool WantsText();
    /// The engine's input phase.
    static void BeginFrame();
};

} // namespace lanternook
