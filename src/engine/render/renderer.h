#pragma once

#include "engine/render/gpu/batches.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/letterbox.h"

namespace lanternook {

/// Draws draw lists with OpenGL ES 3. The context it was made in must be current whenever it is used or destroyed.
class Renderer {
public:
    /// The side context may be empty.
    explicit Renderer(SideContext sideContext);
    ~Renderer();

    /// Spends a few milliseconds at most on the frame's pictures and on warmed ones, at the detail that the box shows.
    /// Returns whether the frame has all that it needs.
    bool Prepare(const DrawList& list, const Letterbox& box);
    /// Waits for every picture of the frame.
    void PrepareFully(const DrawList& list, const Letterbox& box);
    /// Draws a prepared frame into the bound framebuffer, without the pictures that are not ready.
    void Draw(const DrawList& list, const Letterbox& box);

    /// Of the last frame.
    int DrawCalls() const { return int(_batches.All().size()); }
    /// How many textures are on the GPU or on their way.
    int TextureCount() const { return int(_store.Count()); }
    /// Taken by those that have arrived.
    std::size_t TextureBytes() const { return _store.Bytes(); }

private:
    bool Fetch(const DrawList& list, const Letterbox& box, TextureStore::TimePoint deadline);
    void DrawBatch(const Batches::Batch& batch, const DrawList& list, const Letterbox& box);

    TextureStore _store;
    Batches _batches;
    /// By whether they draw distance fields, then by whether they are masked.
    Shader _shaders[2][2];
    unsigned _vertexBuffer = 0;
};

} // namespace lanternook
