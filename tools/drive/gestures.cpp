/*
 * Plays taps, drags and pinches as finger input spread over frames. Each gesture is a list of
 * strokes, one per finger, and Perform feeds all fingers before it steps the driver, so that they
 * move within the same frame.
 */
#include "drive/gestures.h"

#include "drive/driver.h"
#include "engine/input/input.h"

namespace lanternook {
namespace {

constexpr float NarrowestPinch = 100;
constexpr double PinchSeconds = 0.25;

struct Stroke {
    Vec2 from;
    Vec2 to;
};

void Perform(const std::vector<Stroke>& strokes, long movingFrames, long restingFrames) {
    const auto frame = [&](auto feed) {
        for (int finger = 0; finger < std::ssize(strokes); ++finger)
            feed(finger, strokes[finger]);
        Driver::Step();
    };
    frame([](int finger, Stroke stroke) { InputFeed::FingerDown(finger, stroke.from); });
    // Counting from 1 makes the last step land exactly on `to`.
    for (long step = 1; step <= movingFrames; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(movingFrames);
        frame(
            [&](int finger, Stroke stroke) { InputFeed::FingerMove(finger, Lerp(stroke.from, stroke.to, progress)); });
    }
    for (long step = 0; step < restingFrames; ++step)
        Driver::Step();
    frame([](int finger, Stroke stroke) { InputFeed::FingerUp(finger, stroke.to); });
}

} // namespace

void Gestures::Tap(Vec2 point) {
    Perform({{point, point}}, 0, 0);
}

void Gestures::Drag(Vec2 from, Vec2 to, double seconds, double restSeconds) {
    // A drag too short for one frame still gets a move before the release.
    Perform({{from, to}}, std::max(Driver::FramesIn(seconds), 1L), Driver::FramesIn(restSeconds));
}

void Gestures::Pinch(Vec2 center, float spread) {
    // Offsets are half the gap between the fingers. A spread of 200 takes the gap from 100 to 300,
    // and -200 from 300 to 100, so it never falls below NarrowestPinch.
    const Vec2 first{(NarrowestPinch + std::max(-spread, 0.f)) / 2, 0};
    const Vec2 last = first + Vec2{spread / 2, 0};
    Perform({{center - first, center - last}, {center + first, center + last}}, Driver::FramesIn(PinchSeconds), 0);
}

} // namespace lanternook
