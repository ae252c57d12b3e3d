#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace lanternook {

/// Draws frames with no window and no display, at any width; the height follows from the screen's shape. Nothing is
/// set up until the first one. All of these throw `DisplayError` where there is no OpenGL ES 3 at all.
class Offscreen {
public:
    static constexpr int DefaultWidth = 645;

    struct Report {
        /// Whether every picture was ready.
        bool isComplete = false;
        int drawCalls = 0;
        /// On the GPU or on their way.
        int textures = 0;
        /// Taken on the GPU by those that have arrived.
        std::size_t textureBytes = 0;
    };

    /// Waits for every picture of the frame.
    static Bitmap Capture(const DrawList& list, int width = DefaultWidth);
    static void SavePng(const DrawList& list, const std::filesystem::path& file, int width = DefaultWidth);

    /// For measuring: does what a window does with a frame, waiting neither for pictures nor for the drawing.
    static Report Submit(const DrawList& list, int width = DefaultWidth);
    /// Waits until what was submitted has been drawn.
    static void Finish();
};

} // namespace lanternook
