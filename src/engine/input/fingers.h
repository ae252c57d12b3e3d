#pragma once

#include "engine/input/input.h"

#include <vector>

namespace lanternook {

/// The real fingers as the game polls them, frame by frame.
class Fingers {
public:
    struct Finger {
        Touch touch;
        Vec2 start;
        /// It landed when no other was down.
        bool isPointer = false;
        /// One that lifts in the frame it landed in is listed once more, so that both ends of it are seen.
        bool hasLifted = false;
        bool isOverInterface = false;
    };

    /// Forgets what ended in the last frame.
    void BeginFrame();
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    void Cancel();

    /// Null for one that is not down.
    Finger* Find(int id);
    const std::vector<Finger>& All() const { return _fingers; }

    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointerPosition;

private:
    std::vector<Finger> _fingers;
};

} // namespace lanternook
