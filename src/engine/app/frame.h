#pragma once

namespace lanternook {

class DrawList;

/// Runs one frame of `seconds`, short of drawing it.
void StepFrame(float seconds);

/// Writes down what is on screen now. It changes nothing in the game, so a frame that nobody looks at can skip it.
void RecordFrame(DrawList& list);

} // namespace lanternook
